/*
 * Checks how a call stored as data, a method name plus parameters kept as text, ends up as real
 * C++ calls. The receivers put their methods into engine::MethodTable when they are constructed,
 * so an instance has to exist before a call can reach it. Param and CallOf build the stored form,
 * a test runs Call, and the outcome is read from the receivers, the return value and the log. A
 * target can be a game object, whose components are searched, a plain object in a MethodTarget, or
 * a class name for static methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SerializedFunctionCall.h"
#include "engine/Component.h"
#include "engine/CrashReports.h"
#include "support/EngineTest.h"

namespace {

// Records what it was called with; its methods are made known by name once.
class Receiver : public engine::Component {
  public:
    // Runs for each Receiver, so a test with two of them registers the same names twice. The
    // single entry per receiver expected there shows that a repeat does not lead to a second call.
    Receiver() {
        engine::MethodTable::Register("Take", &Receiver::Take);
        engine::MethodTable::Register("TakeInt", &Receiver::TakeInt);
        engine::MethodTable::Register("TakeFloat", &Receiver::TakeFloat);
    }
    std::vector<std::string> calls;

  private:
    void Take(bool flag, const std::string& text) { calls.push_back(std::string(flag ? "T" : "F") + text); }
    void TakeInt(int value) { calls.push_back("int " + std::to_string(value)); }
    // std::to_string writes six decimals, so 0 is recorded as "float 0.000000", the text a test
    // compares with.
    void TakeFloat(float value) { calls.push_back("float " + std::to_string(value)); }
};

// Has a method with the same name and parameter types as Receiver's but is another class, so a
// call by name has to find both.
class Other : public engine::Component {
  public:
    Other() { engine::MethodTable::Register("Take", &Other::Take); }
    int taken = 0;
    void Take(bool, const std::string&) { ++taken; }
};

// Not an engine object: called as the target itself.
struct Counter {
    Counter() { engine::MethodTable::Register("Add", &Counter::Add); }
    void Add(int amount) { total += amount; }
    int total = 0;
};

int staticTotal = 0;
void AddStatic(int amount) {
    staticTotal += amount;
}

// Kind and text have to be in place before OnAfterDeserialize, which fills the typed field from
// them: bool_ with "True" makes Bool() return true.
SerializedParameter Param(SerializedParameter::type kind, std::string raw) {
    SerializedParameter parameter;
    parameter._type = kind;
    parameter.rawValue = std::move(raw);
    parameter.OnAfterDeserialize();
    return parameter;
}

SerializedFunctionCall CallOf(std::string name, std::vector<SerializedParameter> parameters) {
    SerializedFunctionCall call;
    call.name = std::move(name);
    call.parameters = std::move(parameters);
    return call;
}

using Kind = SerializedParameter::type;

class SerializedCallTest : public testsupport::EngineTest {
  protected:
    void SetUp() override { engine::CrashReports::Reset(); }
};

// Goes both ways: Param turns text into typed fields, then OnBeforeSerialize writes the changed
// fields back over rawValue, so "-42" becomes "7". The string is not touched in between and has to
// come back unchanged.
TEST_F(SerializedCallTest, Parameter_SavesAndParsesItsKinds) {
    SerializedParameter flag = Param(Kind::bool_, "True");
    SerializedParameter number = Param(Kind::int_, "-42");
    SerializedParameter real = Param(Kind::float_, "2.5");
    SerializedParameter text = Param(Kind::string_, "hello");
    EXPECT_TRUE(flag.Bool());
    EXPECT_EQ(number.Int(), -42);
    EXPECT_FLOAT_EQ(real.Float(), 2.5f);
    EXPECT_EQ(std::any_cast<std::string>(text.Value()), "hello");
    EXPECT_EQ(std::any_cast<int>(number.Value()), -42);
    flag._bool = false;
    number._int = 7;
    real._float = 0.25f;
    for (SerializedParameter* p : {&flag, &number, &real, &text}) p->OnBeforeSerialize();
    EXPECT_EQ(flag.rawValue, "False");
    EXPECT_EQ(number.rawValue, "7");
    EXPECT_EQ(real.rawValue, "0.25");
    EXPECT_EQ(text.rawValue, "hello");
    EXPECT_EQ(text.ParamType(), std::type_index(typeid(std::string)));
}

// For these kinds Value() answers with an empty std::any. The failed assertion is logged and
// execution goes on, so the loop can check them one by one.
TEST_F(SerializedCallTest, KindsWithoutAValue_FailTheAssertion) {
    for (Kind kind : {Kind::float_, Kind::enum_, Kind::object_}) {
        SCOPED_TRACE(std::string(SerializedParameter::TypeName(kind)));
        log.Clear();
        EXPECT_FALSE(Param(kind, "1").Value().has_value());
        EXPECT_TRUE(log.Contains("case statement not implemented for " +
                                 std::string(SerializedParameter::TypeName(kind))));
    }
}

TEST_F(SerializedCallTest, Call_ReachesEveryComponentWithAMatchingMethod) {
    engine::GameObject& object = engine::GameObject::Create("Target");
    Receiver& first = object.AddComponent<Receiver>();
    Other& other = object.AddComponent<Other>();
    Receiver& second = object.AddComponent<Receiver>();
    SerializedFunctionCall call = CallOf("Take", {Param(Kind::bool_, "True"), Param(Kind::string_, "x")});
    EXPECT_TRUE(call.Call(&object));
    EXPECT_EQ(first.calls, std::vector<std::string>{"Tx"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"Tx"});
    EXPECT_EQ(other.taken, 1);
    EXPECT_FALSE(log.Contains("No callbacks made"));
}

// C++ would convert a bool to int by itself, but the lookup compares the declared types and finds
// no TakeInt(bool).
TEST_F(SerializedCallTest, Call_MatchesParameterTypesExactly) {
    engine::GameObject& object = engine::GameObject::Create("Target");
    Receiver& receiver = object.AddComponent<Receiver>();
    SerializedFunctionCall byBool = CallOf("TakeInt", {Param(Kind::bool_, "True")});
    EXPECT_FALSE(byBool.Call(&object));
    EXPECT_TRUE(log.Contains("[Default] No callbacks made for TakeInt(bool) on Target"));
    EXPECT_TRUE(receiver.calls.empty());

    // A float has no value: its declared type is looked up and the method gets the default.
    SerializedFunctionCall byFloat = CallOf("TakeFloat", {Param(Kind::float_, "3.5")});
    // Still true, since a method was found and run; the 3.5 is lost on the way and arrives as 0.
    EXPECT_TRUE(byFloat.Call(&object));
    EXPECT_TRUE(log.Contains("case statement not implemented for float_"));
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"float 0.000000"});
}

TEST_F(SerializedCallTest, Call_WarnsWhenNothingMatchedUnlessNoWarn) {
    engine::GameObject& object = engine::GameObject::Create("Lonely");
    object.AddComponent<Receiver>();
    for (bool noWarn : {false, true}) {
        SCOPED_TRACE(noWarn);
        log.Clear();
        SerializedFunctionCall call = CallOf("Missing", {Param(Kind::int_, "1"), Param(Kind::string_, "a")});
        EXPECT_FALSE(call.Call(&object, noWarn));
        // noWarn drops the log line, while the return value stays false in both passes.
        EXPECT_EQ(log.Contains("No callbacks made for Missing(int,string) on Lonely"), !noWarn);
    }
}

TEST_F(SerializedCallTest, Call_TargetsTheConfiguredObjectAPlainObjectOrAClass) {
    engine::GameObject& configured = engine::GameObject::Create("Configured");
    engine::GameObject& given = engine::GameObject::Create("Given");
    Receiver& onConfigured = configured.AddComponent<Receiver>();
    Receiver& onGiven = given.AddComponent<Receiver>();
    SerializedFunctionCall call = CallOf("TakeInt", {Param(Kind::int_, "5")});
    // A target stored in the call wins over the object passed to Call, so the 5 reaches
    // onConfigured and not onGiven.
    call.target = &configured;
    EXPECT_TRUE(call.Call(&given));
    EXPECT_EQ(onConfigured.calls.size(), 1u);
    EXPECT_TRUE(onGiven.calls.empty());

    Counter counter;
    SerializedFunctionCall add = CallOf("Add", {Param(Kind::int_, "4")});
    EXPECT_TRUE(add.Call(engine::MethodTarget::Of(counter, "counter")));
    EXPECT_TRUE(add.Call(engine::MethodTarget::Of(counter, "counter")));
    EXPECT_EQ(counter.total, 8);

    // Counter has registered a member called Add as well; the class name Totals is what leads the
    // call to this free function.
    engine::MethodTable::RegisterStatic("Totals", "Add", &AddStatic);
    staticTotal = 0;
    SerializedFunctionCall statically = CallOf("Add", {Param(Kind::int_, "3")});
    statically.classNameForStatic = "Totals";
    EXPECT_TRUE(statically.IsStatic());
    EXPECT_TRUE(statically.Call());
    EXPECT_EQ(staticTotal, 3);
}

// A class name with no registered method does not count as a target: the call returns false and
// logs the assertion.
TEST_F(SerializedCallTest, Call_WithoutATargetFailsTheAssertion) {
    for (const char* className : {"", "NoSuchClass"}) {
        SCOPED_TRACE(className);
        log.Clear();
        SerializedFunctionCall call = CallOf("Add", {});
        call.classNameForStatic = className;
        EXPECT_FALSE(call.Call());
        EXPECT_TRUE(log.Contains("An event must have a target"));
    }
}

}  // namespace
