#pragma once
// Shared set-up of the creator client's tests: a fake backend, a client
// with short time-outs pointed at it, and the creator statics back at their
// start values before and after each test.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "creator_api/backend_address.hpp"
#include "creator_api/creator_connection.hpp"
#include "creator_api/creator_language.hpp"
#include "creator_api/http_client.hpp"
#include "main/process_state.hpp"
#include "support/fake_backend.hpp"
#include "support/temp_home.hpp"

namespace zl::test {

inline void reset_creator_state() {
  state::CREATOR_CONNECTION().clear_broken_for_test();
  state::CREATOR_LANGUAGE().clear_broken_for_test();
  creator::creator_disconnect();
  *state::CREATOR_LANGUAGE().lock() = "en";
}

class CreatorFixture : public ::testing::Test {
 protected:
  // Long enough for a loaded machine to finish a loopback exchange, short
  // enough for the time-out cases.
  static constexpr std::chrono::milliseconds kTestTimeout{1500};

  void SetUp() override { reset_creator_state(); }
  void TearDown() override {
    backend_.release_stalls();
    reset_creator_state();
  }

  creator::CreatorBackend backend() const { return {base_, *client_}; }

  // Stores a connection with a key, as a successful connect would.
  void hold_connection(const std::string& phone, const std::string& token,
                       std::optional<std::string> key) {
    state::CreatorConnection connection;
    connection.phone = phone;
    connection.session_token = token;
    connection.application_key = key;
    if (!key) connection.key_error = "no application key (200)";
    *state::CREATOR_CONNECTION().lock() = connection;
  }

  TempHome home_;
  FakeBackend backend_;
  std::string base_ = backend_.base_address();
  std::unique_ptr<creator::HttpClient> client_ =
      std::move(creator::HttpClient::create({kTestTimeout, "ZolvexLauncher/0.1.1"}).value());
};

}  // namespace zl::test
