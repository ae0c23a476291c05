/*
 * Checks the exact JSON text that command results are written as, either inline or against golden
 * files. Since whole strings are compared, key order, number form and escaping are all part of
 * what callers can rely on.
 */
#include "model/command_results.hpp"

#include <gtest/gtest.h>

#include "golden_file.hpp"
#include "model/json_parse.hpp"

namespace zl {
namespace {

TEST(CommandResults, DriveList) {
  EXPECT_EQ(drive_list_json({}), "[]");
  // The second drive's size is 2^64 - 1, the largest unsigned 64-bit value, so a signed type would
  // not hold it.
  EXPECT_EQ(drive_list_json({{"/", "Local Disk", 1, 2, false, "/Zolvex Games", true},
                             {"/media/usb", "STICK", 0, 18446744073709551615u, true, "", false}}),
            test::golden("drive_list.json"));
}

TEST(CommandResults, GameHealth) {
  EXPECT_EQ(
      game_health_json(
          {"g", true, "1.0", false, false, 9007199254740993u, 9007199254740993u, "intact"}),
      R"({"id":"g","ok":true,"installedVersion":"1.0","missingDir":false,"missingExecutable":false,)"
      R"("sizeOnDisk":9007199254740993,"recordedSize":9007199254740993,"detail":"intact"})");
}

TEST(CommandResults, VerifyReport) {
  EXPECT_EQ(
      verify_report_json({"g", 0, false, {}, "That game is not installed."}),
      R"({"game_id":"g","checked":0,"ok":false,"problems":[],"unavailable":"That game is not installed."})");
  EXPECT_EQ(verify_report_json(
                {"g", 3, false, {{"a\\b.pak", "missing"}, {"c/d", "corrupt"}}, std::nullopt}),
            test::golden("verify_report.json"));
}

TEST(CommandResults, CreatorStatus) {
  EXPECT_EQ(creator_status_json({}),
            R"({"connected":false,"has_key":false,"key_error":null,"not_agency":false})");
  EXPECT_EQ(creator_status_json({true, false, "no key: \"x\"", true}),
            R"({"connected":true,"has_key":false,"key_error":"no key: \"x\"","not_agency":true})");
}

TEST(CommandResults, CreatorResponse) {
  EXPECT_EQ(creator_response_json({204, json::Value()}), R"({"status":204,"body":null})");
  // Object keys come out sorted at each level, while arrays keep their order. 1e2 was read as a
  // floating-point number and stays one, so it is written as 100.0, whereas -3 stays an integer.
  auto body = json::parse_argument(R"({"b":[1e2,1.5,1e21,-3,1e-7],"a":{"z":"\u001f/é","y":true}})");
  ASSERT_TRUE(body.ok());
  EXPECT_EQ(
      creator_response_json({404, *body}),
      R"({"status":404,"body":{"a":{"y":true,"z":"\u001f/é"},"b":[100.0,1.5,1e21,-3,1e-7]}})");
}

}  // namespace
}  // namespace zl
