#include <gtest/gtest.h>

#include <future>

#include "shell/args.h"
#include "shell/router.h"

namespace {

using shell::Json;
using shell::Answer;

constexpr const char* page = "http://localhost:9527/";

shell::OriginPattern origin(const char* text) { return shell::OriginPattern(manifest::parse_url(text).value()); }

shell::Authority tables() {
  shell::Authority authority;
  for (const char* command : {"read_file_as_base64", "window:title", "screenshots:list_windows"}) {
    authority.grant(command, {std::nullopt, {"main"}});
    authority.grant(command, {origin("http://localhost:9527"), {"main"}});
    authority.grant(command, {origin("http://127.0.0.1:9527"), {"main"}});
  }
  return authority;
}

struct Bridge {
  shell::AppInfo app{"Brambleworth", "1.0.0", "app.test"};
  shell::Authority authority = tables();
  shell::WorkerPool workers{2};
  std::vector<std::string> own_calls;
  shell::Router router{app, authority, workers, [this](shell::Invocation& call) {
                         own_calls.push_back(call.command);
                         if (call.command != "read_file_as_base64") return false;
                         call.responder.resolve("own answer");
                         return true;
                       }};

  Bridge() {
    shell::CommandTable window;
    window["title"] = {shell::Runs::on_main_thread,
                       [](const shell::Call&) { return Answer("Brambleworth"); }};
    window["set_size"] = {shell::Runs::on_main_thread, [](const shell::Call&) { return Answer(nullptr); }};
    router.add_group("window", std::move(window));
    shell::CommandTable shots;
    shots["list_windows"] = {shell::Runs::on_workers, [](const shell::Call& call) {
                               return Answer(Json{{"echo", call.args}});
                             }};
    router.add_group("screenshots", std::move(shots));
  }

  // Routes one call and waits for its answer, wherever it is given.
  Answer call(const std::string& command, const std::string& label = "main",
               const std::string& url = page, Json args = Json::object()) {
    std::promise<Answer> answer;
    auto future = answer.get_future();
    router.route({command, std::move(args),
                  shell::Responder([&answer](Answer o) { answer.set_value(std::move(o)); })},
                 label, url, nullptr);
    return future.get();
  }
};

TEST(Router, RunsAGrantedCommandAndAnswersWithItsValue) {
  Bridge bridge;
  const auto answer = bridge.call("window:title");
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value(), "Brambleworth");
}

TEST(Router, RunsWorkerCommandsOffTheCallingThreadWithTheirArguments) {
  Bridge bridge;
  const auto answer = bridge.call("screenshots:list_windows", "main", page, Json{{"id", 7}});
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value()["echo"]["id"], 7);
}

TEST(Router, PassesOwnCommandsToTheInvokeHandler) {
  Bridge bridge;
  const auto answer = bridge.call("read_file_as_base64");
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value(), "own answer");
}

TEST(Router, UnknownOwnCommandIsNotFoundAndNeverReachesTheHandler) {
  Bridge bridge;
  const auto answer = bridge.call("read_file");
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Command read_file not found");
  EXPECT_TRUE(bridge.own_calls.empty());
}

TEST(Router, CommandOfAnUnknownGroupIsNotFound) {
  Bridge bridge;
  EXPECT_EQ(bridge.call("nothing:here").error(), "Command nothing:here not found");
}

TEST(Router, CommandWithoutAGrantIsRefusedBeforeItRuns) {
  Bridge bridge;
  EXPECT_EQ(bridge.call("window:set_size").error(), "Command window:set_size not allowed by ACL");
}

struct Caller {
  const char* label;
  const char* url;
};

class RefusedCaller : public testing::TestWithParam<Caller> {};

TEST_P(RefusedCaller, CanCallNothing) {
  Bridge bridge;
  const auto& caller = GetParam();
  for (const char* command : {"read_file_as_base64", "window:title", "screenshots:list_windows"}) {
    const auto answer = bridge.call(command, caller.label, caller.url);
    ASSERT_FALSE(answer.ok()) << command << " from " << caller.url;
    EXPECT_EQ(answer.error(), std::string("Command ") + command + " not allowed by ACL");
  }
  EXPECT_TRUE(bridge.own_calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    OtherWindowsAndOrigins, RefusedCaller,
    testing::Values(Caller{"main", "https://evil.example/"}, Caller{"main", "http://localhost:95270/"},
                    Caller{"main", "http://localhost.evil.com:9527/"},
                    Caller{"main", "http://127.0.0.1:9527@evil/"}, Caller{"main", "about:blank"},
                    Caller{"main", ""}, Caller{"other", "http://localhost:9527/"},
                    Caller{"mainx", "http://localhost:9527/"}));

TEST(Router, OwnContentGrantAdmitsTheShellsOwnScheme) {
  Bridge bridge;
  EXPECT_TRUE(bridge.call("window:title", "main", "brambleworth://localhost/index.html").ok());
}

TEST(Responder, DroppedWithoutAnAnswerRejects) {
  std::optional<Answer> seen;
  { shell::Responder responder([&](Answer o) { seen = std::move(o); }); }
  ASSERT_TRUE(seen);
  EXPECT_FALSE(seen->ok());
}

TEST(Responder, AnswersOnlyOnce) {
  int answers = 0;
  shell::Responder responder([&](Answer) { ++answers; });
  responder.resolve(1);
  responder.reject("late");
  EXPECT_EQ(answers, 1);
}

struct ArgCase {
  Json args;
  const char* error;  // null: accepted
};

class StringArgument : public testing::TestWithParam<ArgCase> {};

TEST_P(StringArgument, NamesTheKeyAndTheCommand) {
  const auto& c = GetParam();
  const auto path = shell::string_arg(c.args, "path", "read_file_as_base64");
  if (!c.error) {
    EXPECT_TRUE(path);
  } else {
    ASSERT_FALSE(path);
    EXPECT_EQ(path.error(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    InvalidArguments, StringArgument,
    testing::Values(
        ArgCase{Json{{"path", "/tmp/x"}}, nullptr},
        ArgCase{Json::object(),
                "invalid args `path` for command `read_file_as_base64`: command "
                "read_file_as_base64 missing required key path"},
        ArgCase{Json{{"other", 1}},
                "invalid args `path` for command `read_file_as_base64`: command "
                "read_file_as_base64 missing required key path"},
        ArgCase{Json{{"path", 5}},
                "invalid args `path` for command `read_file_as_base64`: invalid type: integer "
                "`5`, expected a string"},
        ArgCase{Json{{"path", true}},
                "invalid args `path` for command `read_file_as_base64`: invalid type: boolean "
                "`true`, expected a string"},
        ArgCase{Json{{"path", nullptr}},
                "invalid args `path` for command `read_file_as_base64`: invalid type: null, "
                "expected a string"},
        ArgCase{Json{{"path", Json::array()}},
                "invalid args `path` for command `read_file_as_base64`: invalid type: sequence, "
                "expected a string"}));

TEST(U32Argument, RefusesNegativeAndOversizedNumbers) {
  EXPECT_EQ(shell::u32_arg(Json{{"id", 42}}, "id", "screenshots:capture_window").value(), 42u);
  EXPECT_EQ(shell::u32_arg(Json{{"id", -1}}, "id", "c").error(),
            "invalid args `id` for command `c`: invalid value: integer `-1`, expected u32");
  EXPECT_FALSE(shell::u32_arg(Json{{"id", 4294967296}}, "id", "c"));
  EXPECT_FALSE(shell::u32_arg(Json{{"id", "42"}}, "id", "c"));
}

}  // namespace
