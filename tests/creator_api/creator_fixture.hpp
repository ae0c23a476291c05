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
#include "creator_api/creator_state.hpp"
#include "creator_api/http_client.hpp"
#include "support/fake_backend.hpp"
#include "support/temp_home.hpp"

namespace zl::test {

inline void reset_creator_state() {
  creator::CREATOR_CONNECTION().clear_broken_for_test();
  creator::CREATOR_LANGUAGE().clear_broken_for_test();
  creator::creator_disconnect();
  *creator::CREATOR_LANGUAGE().lock() = "en";
}

class CreatorFixture : public ::testing::Test {
 protected:
  // Ample for a loopback exchange on a loaded machine.
  static constexpr std::chrono::milliseconds kTestTimeout{10000};
  // For the cases where the fake backend stalls until the time-out strikes.
  static constexpr std::chrono::milliseconds kStallTimeout{1000};

  void SetUp() override { reset_creator_state(); }
  void TearDown() override {
    backend_.release_stalls();
    reset_creator_state();
  }

  creator::CreatorBackend backend() const { return {base_, *client_}; }
  // The same backend over a client with the short time-out.
  creator::CreatorBackend stall_backend() const { return {base_, *stall_client_}; }

  // Stores a connection with a key, as a successful connect would.
  void hold_connection(const std::string& phone, const std::string& token,
                       std::optional<std::string> key) {
    creator::CreatorConnection connection;
    connection.phone = phone;
    connection.session_token = token;
    connection.application_key = key;
    if (!key) connection.key_error = "no application key (200)";
    *creator::CREATOR_CONNECTION().lock() = connection;
  }

  TempHome home_;
  FakeBackend backend_;
  std::string base_ = backend_.base_address();
  std::unique_ptr<creator::HttpClient> client_ =
      std::move(creator::HttpClient::create({kTestTimeout, "ZolvexLauncher/0.1.1"}).value());
  std::unique_ptr<creator::HttpClient> stall_client_ =
      std::move(creator::HttpClient::create({kStallTimeout, "ZolvexLauncher/0.1.1"}).value());
};

}  // namespace zl::test
