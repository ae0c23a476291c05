/*
 * Checks how the text of a release feed becomes an update offer, and how a download is then picked
 * from such a feed. Both tests walk a table and fold success and failure into one string, so a row
 * can hold either the expected result or the error sentence. Nothing is fetched: the feeds are
 * literals.
 */
#include "launcher_update/release_feed.hpp"

#include <gtest/gtest.h>

#include "model/json_parse.hpp"

namespace zl::update {
namespace {

json::Value parse(const char* text) { return json::parse_argument(text).value(); }

TEST(updater_feed, offers_only_a_newer_release) {
  struct Row {
    const char* body;
    const char* answer;
  };
  // The version rows tell numeric order from text order: as text, "0.8.9" would sort after
  // "0.8.15" and "0.10.0" before it. A leading "v" is ignored in comparing but kept in the answer,
  // and the date may come from `pub_date` or `date`.
  const Row rows[] = {
      {R"({"version":"0.9.0","notes":"New","pub_date":"2026-12-01T00:00:00Z"})",
       R"({"currentVersion":"0.8.15","date":"2026-12-01T00:00:00Z","notes":"New","version":"0.9.0"})"},
      {R"({"version":"v0.8.16"})",
       R"({"currentVersion":"0.8.15","date":"","notes":"","version":"v0.8.16"})"},
      {R"({"version":"0.8.15"})", "null"},
      {R"({"version":"0.8.9"})", "null"},
      {R"({"version":"0.10.0","date":"today"})",
       R"({"currentVersion":"0.8.15","date":"today","notes":"","version":"0.10.0"})"},
      {R"({"notes":"no version"})", "the release feed answered something unexpected"},
      {"<html>", "the release feed answered something unexpected"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.body);
    auto offer = offer_from_feed(row.body, "0.8.15");
    EXPECT_EQ(offer.ok() ? to_compact(*offer) : offer.message(), row.answer);
  }
  EXPECT_LT(compare_versions("0.8.15", "0.8.16"), 0);
  EXPECT_GT(compare_versions("1.0.0", "0.99.99"), 0);
  // A missing last part counts as zero.
  EXPECT_EQ(compare_versions("1.0", "1.0.0"), 0);
}

TEST(updater_feed, picks_this_platform_download_with_an_https_url_and_a_signature) {
  struct Row {
    const char* feed;
    const char* answer;  // "url signature", or the error sentence
  };
  // With both entries present the Linux one wins, and a Windows entry alone is still taken. A
  // missing signature gets the verification sentence, not the one for a missing platform.
  const Row rows[] = {
      {R"({"platforms":{"linux-x86_64":{"url":"https://h/l","signature":"c2ln"},"windows-x86_64":{"url":"https://h/w","signature":"d2lu"}}})",
       "https://h/l c2ln"},
      {R"({"platforms":{"windows-x86_64":{"url":"https://h/w","signature":"d2lu"}}})",
       "https://h/w d2lu"},
      {R"({"platforms":{"windows-x86_64":{"url":"http://h/w","signature":"d2lu"}}})",
       "the release feed names no https download"},
      {R"({"platforms":{"windows-x86_64":{"url":"https://h/w"}}})",
       "The update could not be verified, so it was not installed."},
      {R"({"platforms":{"darwin-aarch64":{"url":"https://h/m","signature":"bWFj"}}})",
       "the release feed offers nothing for this platform"},
      {R"({"version":"0.9.0"})", "the release feed offers nothing for this platform"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.feed);
    auto release = release_for_this_platform(parse(row.feed));
    EXPECT_EQ(release.ok() ? release->url + " " + release->signature : release.message(),
              row.answer);
  }
}

}  // namespace
}  // namespace zl::update
