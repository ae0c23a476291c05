/*
 * Checks how the creator language moves from creator_set_language, through the value that
 * current_language reads back, to the Accept-Language header that creator_send puts on a request.
 * The value outlives each call, so what a refused or blocked set leaves behind matters as much as
 * what an accepted one stores.
 */
#include "creator_api/creator_language.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "creator_api/creator_sender.hpp"
#include "creator_fixture.hpp"

namespace {

class CreatorLanguageTest : public zl::test::CreatorFixture {};

TEST_F(CreatorLanguageTest, OnlyTheSixLanguagesAreTaken) {
  EXPECT_EQ(zl::creator::current_language(), "en");
  struct Case {
    const char* lang;
    const char* after;
  };
  // The rows build on each other: after is what is still held once the row's call returns. "EN"
  // follows "ar" and leaves "ar" in place, so matching is exact in case, spaces and region suffix.
  const std::array cases{
      Case{"ar", "ar"},    Case{"EN", "ar"}, Case{" en", "ar"}, Case{"ru", "ru"},
      Case{"pt-BR", "ru"}, Case{"pt", "pt"}, Case{"RU", "pt"},  Case{"tr", "tr"},
      Case{"es", "es"},    Case{"", "es"},   Case{"de", "es"},  Case{"en", "en"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.lang);
    zl::creator::creator_set_language(row.lang);
    EXPECT_EQ(zl::creator::current_language(), row.after);
  }
}

TEST_F(CreatorLanguageTest, TheNextRequestCarriesTheLanguage) {
  zl::creator::creator_set_language("tr");
  auto response = zl::creator::creator_send(
      backend(), {"GET", base_ + "/api/links/me.php", "k", "t", std::nullopt});
  ASSERT_TRUE(response.ok()) << response.message();
  ASSERT_EQ(backend_.requests().size(), 1u);
  EXPECT_EQ(backend_.requests()[0].header("Accept-Language"), "tr");
}

TEST_F(CreatorLanguageTest, BrokenLockReadsEnAndIgnoresSets) {
  zl::creator::creator_set_language("ar");
  // The mark hides the value without erasing it. Reading "ar" again after the mark is cleared
  // shows that the set to "es" was dropped, not delayed.
  zl::creator::CREATOR_LANGUAGE().mark_broken();
  EXPECT_EQ(zl::creator::current_language(), "en");
  zl::creator::creator_set_language("es");
  zl::creator::CREATOR_LANGUAGE().clear_broken_for_test();
  EXPECT_EQ(zl::creator::current_language(), "ar");
}

}  // namespace
