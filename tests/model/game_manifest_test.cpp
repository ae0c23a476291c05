/*
 * Checks how an already parsed JSON value becomes a game manifest, and how the same reading works
 * on the arguments of a command. Most tests call the reader directly and see its bare reason. The
 * argument decoder adds a prefix naming the argument and the command, and it is also where the
 * text length limit is tested. The reader sees a value tree and no text, so its errors carry no
 * line or column. Tables cover which parts may be absent, null or too short, and which error wins
 * when several apply.
 */
#include "model/game_manifest.hpp"

#include <gtest/gtest.h>

#include <array>

#include "model/json_parse.hpp"

namespace zl {
namespace {

// Bad JSON in a test is reported as a failure, and a null value is returned in its place, so the
// caller never reads the value of a failed result.
json::Value parsed(std::string_view text) {
  auto value = json::parse_argument(text);
  EXPECT_TRUE(value.ok()) << value.message();
  return value.ok() ? *value : json::Value();
}

// The false marks the arguments as JSON. The bytes payload row in the envelope test passes true
// instead.
InvokeArgs args_of(std::string_view text) { return InvokeArgs{false, parsed(text)}; }

TEST(GameManifest, MinimalObjectTakesTheDefaults) {
  auto m = deserialize_game_manifest(parsed(
      R"({"id":"","name":"N","version":"1","executable":"g.exe","download":{"url":"u"},"extra":[1,2]})"));
  ASSERT_TRUE(m.ok()) << m.message();
  EXPECT_EQ(m->id, "");
  // Only the url was given, so the size falls back to 0 and the hash to an empty text. The empty
  // id and the unknown key are both accepted.
  EXPECT_EQ(m->download, (GameDownload{"u", 0, ""}));
  EXPECT_FALSE(m->patch.has_value());
  EXPECT_FALSE(m->files.has_value());
}

TEST(GameManifest, FullObjectAndArrayFormsReadTheSame) {
  auto from_object = deserialize_game_manifest(parsed(
      R"({"id":"a","name":"b","version":"2","executable":"g.exe","download":{"url":"p","size":100,"sha256":"ab"},
          "patch":{"fromVersion":"1","url":"q","size":7,"sha256":"cd"},"files":{"url":"l","sha256":"ef","count":3}})"));
  // In the array form each part is read by position: a patch is fromVersion, url, size and sha256,
  // and files are url, sha256 and count. Changing the order of these fields would change what such
  // arrays mean.
  auto from_array = deserialize_game_manifest(
      parsed(R"(["a","b","2","g.exe",["p",100,"ab"],["1","q",7,"cd"],["l","ef",3]])"));
  ASSERT_TRUE(from_object.ok()) << from_object.message();
  ASSERT_TRUE(from_array.ok()) << from_array.message();
  EXPECT_EQ(*from_object, *from_array);
  EXPECT_EQ(from_array->patch, (GamePatch{"1", "q", 7, "cd"}));
  EXPECT_EQ(from_array->files, (GameFiles{"l", "ef", 3}));
}

TEST(GameManifest, ShortArraysAndNulls) {
  struct Row {
    const char* name;
    const char* text;
    bool has_patch;
    bool has_files;
  };
  // Patch and files may be left off the end of an array, left out of an object or given as null,
  // and all of these read as absent. The nested arrays may be short as well: ["p"] is a download
  // with only its url, and ["1","q"] is a patch with its two required texts.
  const std::array<Row, 5> rows{{
      {"five elements", R"(["a","b","1.0","game.exe",["p"]])", false, false},
      {"six elements", R"(["a","b","1.0","game.exe",["p"],["1","q"]])", true, false},
      {"null patch and files", R"(["a","b","1.0","game.exe",["p"],null,null])", false, false},
      {"object nulls",
       R"({"id":"a","name":"b","version":"1","executable":"e","download":["p"],"patch":null,"files":null})",
       false, false},
      {"files only",
       R"({"id":"a","name":"b","version":"1","executable":"e","download":["p"],"files":["l"]})",
       false, true},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto m = deserialize_game_manifest(parsed(row.text));
    ASSERT_TRUE(m.ok()) << m.message();
    EXPECT_EQ(m->patch.has_value(), row.has_patch);
    EXPECT_EQ(m->files.has_value(), row.has_files);
  }
}

TEST(GameManifest, ReaderErrors) {
  // The four required texts, without braces, so that a row adds only the part it wants to get
  // wrong.
  const std::string head = R"("id":"a","name":"b","version":"1","executable":"e")";
  struct Row {
    const char* name;
    std::string text;
    const char* expected;
  };
  // When several things are wrong, the order of reading decides. Object keys are visited sorted,
  // so a bad download is reported before a bad version, and missing fields are only looked for
  // after that, id first and then name. In an array the elements are read before its length is
  // judged, so [1] fails on its type. Null stands for absent only in patch and files; a download,
  // size or hash that is null is an error. A size must be written as an integer, so 1.0 and 1e3
  // are refused.
  const std::array<Row, 22> rows{{
      {"null", "null", "invalid type: null, expected struct GameManifest"},
      {"string", "\"m\"", "invalid type: string \"m\", expected struct GameManifest"},
      {"patch false", "{" + head + R"(,"download":["p"],"patch":false})",
       "invalid type: boolean `false`, expected struct GamePatch"},
      {"download null", "{" + head + R"(,"download":null})",
       "invalid type: null, expected struct GameDownload"},
      {"download empty", "{" + head + R"(,"download":{}})", "missing field `url`"},
      {"size negative", "{" + head + R"(,"download":{"url":"u","size":-1}})",
       "invalid value: integer `-1`, expected u64"},
      {"size float", "{" + head + R"(,"download":{"url":"u","size":1.0}})",
       "invalid type: floating point `1.0`, expected u64"},
      {"size exponent", "{" + head + R"(,"download":{"url":"u","size":1e3}})",
       "invalid type: floating point `1000.0`, expected u64"},
      {"size text", "{" + head + R"(,"download":{"url":"u","size":"5"}})",
       "invalid type: string \"5\", expected u64"},
      {"size null", "{" + head + R"(,"download":{"url":"u","size":null}})",
       "invalid type: null, expected u64"},
      {"sha256 null", "{" + head + R"(,"download":{"url":"u","sha256":null}})",
       "invalid type: null, expected a string"},
      {"patch without url", "{" + head + R"(,"download":["p"],"patch":{"fromVersion":"1"}})",
       "missing field `url`"},
      {"patch without both", "{" + head + R"(,"download":["p"],"patch":{"size":1}})",
       "missing field `fromVersion`"},
      {"keys differ in case",
       R"({"ID":"a","name":"b","version":"1","executable":"e","download":["p"]})",
       "missing field `id`"},
      {"url in other case", "{" + head + R"(,"download":{"Url":"u"}})", "missing field `url`"},
      {"missing name and version", R"({"id":"a","executable":"e","download":["p"]})",
       "missing field `name`"},
      {"present wrong key sorts first", R"({"id":"a","version":1,"download":2})",
       "invalid type: integer `2`, expected struct GameDownload"},
      {"short array", R"(["a","b"])",
       "invalid length 2, expected struct GameManifest with 7 elements"},
      {"array element type first", "[1]", "invalid type: integer `1`, expected a string"},
      {"eight elements", R"(["a","b","1","e",["p"],null,null,1])",
       "invalid length 8, expected fewer elements in array"},
      {"download surplus", "{" + head + R"(,"download":["p",1,"s",4]})",
       "invalid length 4, expected fewer elements in array"},
      {"patch short array", "{" + head + R"(,"download":["p"],"patch":["1"]})",
       "invalid length 1, expected struct GamePatch with 4 elements"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto m = deserialize_game_manifest(parsed(row.text));
    ASSERT_FALSE(m.ok());
    EXPECT_EQ(m.message(), row.expected);
  }
}

TEST(GameManifest, ArgumentDecoderEnvelope) {
  struct Row {
    const char* name;
    InvokeArgs args;
    const char* expected;
  };
  // Arguments that are not an object give the same error as an object without the key. A bytes
  // payload is refused with its own text. A key that is present but null is not missing: it
  // reaches the manifest reader, whose reason follows the prefix unchanged.
  const std::array<Row, 5> rows{{
      {"missing key", args_of(R"({"other":1})"),
       "invalid args `manifest` for command `install_game`: command install_game missing required "
       "key manifest"},
      {"not an object", args_of("[1]"),
       "invalid args `manifest` for command `install_game`: command install_game missing required "
       "key manifest"},
      {"bytes payload", InvokeArgs{true, parsed("{}")},
       "invalid args `manifest` for command `install_game`: command install_game expected a value "
       "for key "
       "manifest but the IPC call used a bytes payload"},
      {"null manifest", args_of(R"({"manifest":null})"),
       "invalid args `manifest` for command `install_game`: invalid type: null, expected struct "
       "GameManifest"},
      {"nested reason unchanged",
       args_of(
           R"({"manifest":{"id":"a","name":"b","version":"1","executable":"e","download":{}}})"),
       "invalid args `manifest` for command `install_game`: missing field `url`"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto m = decode_manifest_arg("install_game", "manifest", row.args);
    ASSERT_FALSE(m.ok());
    EXPECT_EQ(m.message(), row.expected);
  }
  // The command name only shapes error texts here, so another command reads the same manifest.
  // Arguments beside the manifest are ignored.
  auto good = decode_manifest_arg(
      "verify_game_files", "manifest",
      args_of(
          R"({"manifest":{"id":"a","name":"b","version":"1","executable":"e","download":["p"]},"x":1})"));
  ASSERT_TRUE(good.ok()) << good.message();
  EXPECT_EQ(good->id, "a");
}

// A text of 4 KiB is the longest a manifest's id, name, version,
// executable or URL may be.
TEST(GameManifest, OverlongTextsRefuseTheManifest) {
  const std::string fits(4096, 'x');
  const std::string over(4097, 'x');
  // Builds a valid manifest in which only the named field holds the long text, so a refusal can
  // come from that field alone.
  const auto manifest = [](const std::string& field, const std::string& text) {
    json::Object download{{"url", json::Value(field == "download.url" ? text : "u")}};
    json::Object object{{"id", json::Value(field == "id" ? text : "a")},
                        {"name", json::Value(field == "name" ? text : "b")},
                        {"version", json::Value(field == "version" ? text : "1")},
                        {"executable", json::Value(field == "executable" ? text : "e")},
                        {"download", json::Value(std::move(download))}};
    // Patch and files are optional, so they are added only when their url is the field being
    // tested. A patch also needs its fromVersion, or it would be refused for that reason instead.
    if (field == "patch.url") {
      object["patch"] =
          json::Value(json::Object{{"fromVersion", json::Value("0")}, {"url", json::Value(text)}});
    }
    if (field == "files.url") {
      object["files"] = json::Value(json::Object{{"url", json::Value(text)}});
    }
    return InvokeArgs{false,
                      json::Value(json::Object{{"manifest", json::Value(std::move(object))}})};
  };
  // The loop variable is a std::string, so the comparisons in the builder compare text and not
  // pointers.
  for (const std::string field :
       {"id", "name", "version", "executable", "download.url", "patch.url", "files.url"}) {
    SCOPED_TRACE(field);
    EXPECT_TRUE(decode_manifest_arg("install_game", "manifest", manifest(field, fits)).ok());
    auto refused = decode_manifest_arg("install_game", "manifest", manifest(field, over));
    ASSERT_FALSE(refused.ok());
    // The same name picks the field and appears in the message, so a nested field must be reported
    // by its dotted path, such as `download.url`. The limit is inclusive: 4096 bytes pass and 4097
    // are refused.
    EXPECT_EQ(refused.message(), "invalid args `manifest` for command `install_game`: `" + field +
                                     "` is 4097 bytes long, at most 4096 are allowed");
  }
}

TEST(GameManifest, FieldNumbers) {
  EXPECT_EQ(visit_game_manifest_field("id"), 0u);
  EXPECT_EQ(visit_game_manifest_field("files"), 6u);
  // Fields are numbered from 0 to 6 in the order of the array form. 7 stands for an unknown key,
  // and the match is case-sensitive, so "Files" is unknown.
  EXPECT_EQ(visit_game_manifest_field("Files"), 7u);
  EXPECT_EQ(game_patch_expecting(), "struct GamePatch");
}

}  // namespace
}  // namespace zl
