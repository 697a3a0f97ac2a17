/*
 * Follows console variables from registration through lookup, setting and reading to removal.
 * Several tests share the static variables below and the one console manager, so a value or
 * priority set in one test is still there in the next; the priority table uses a variable of its
 * own for that reason. A set carries a priority that is weighed against the one kept in the
 * variable's flags, and its text is converted to the variable's type.
 */
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Core/Misc/ConsoleVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Registered during static initialisation, as every variable of the application is.
TAutoConsoleVariable<int32> CVarTestInt("test.Cvar.Int", 6, "An integer", ECVF_RenderThreadSafe);
TAutoConsoleVariable<bool> CVarTestBool("test.Cvar.Bool", true, "A switch");
TAutoConsoleVariable<float> CVarTestFloat("test.Cvar.Float", 0.5f, "A factor");
TAutoConsoleVariable<std::string> CVarTestString("test.Cvar.String", "none", "A text");
// Starts at the console's priority, so sets from code are refused from the beginning.
TAutoConsoleVariable<int32> CVarTestConsoleOnly("test.Cvar.ConsoleOnly", 0, "Registered at the console's priority", ECVF_SetByConsole);
TAutoConsoleVariable<int32> CVarTestReadOnly("test.Cvar.ReadOnly", 1, "Not for the console", ECVF_ReadOnly);

// Name must be registered, since a reference is returned; tests that expect a missing variable ask
// the manager directly and get null.
IConsoleVariable& Find(const char* Name)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
	EXPECT_NE(Variable, nullptr) << Name;
	return *Variable;
}
}

TEST(ConsoleVariables, RegisteredAtStaticInitWithDefaultsAndHelp)
{
	EXPECT_EQ(CVarTestInt.GetValueOnGameThread(), 6);
	EXPECT_TRUE(CVarTestBool.GetValueOnAnyThread());
	EXPECT_EQ(CVarTestFloat.GetValueOnGameThread(), 0.5f);
	EXPECT_EQ(CVarTestString.GetValueOnGameThread(), "none");

	EXPECT_EQ(&Find("test.Cvar.Int"), CVarTestInt.AsVariable());
	EXPECT_EQ(Find("test.Cvar.Int").GetHelp(), "An integer");
	// The flags also hold the priority of the last set, so the bit is masked out before comparing.
	EXPECT_EQ(Find("test.Cvar.Int").GetFlags() & ECVF_RenderThreadSafe, ECVF_RenderThreadSafe);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable("test.Cvar.Missing"), nullptr);
}

TEST(ConsoleVariables, NamesIgnoreCase)
{
	// Comparing pointers shows that both spellings lead to the same variable, not just to an equal
	// value.
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable("TEST.CVAR.INT"), CVarTestInt.AsVariable());
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable("test.cvar.bool"), CVarTestBool.AsVariable());
}

TEST(ConsoleVariables, ListsEveryVariableUnderItsRegisteredName)
{
	std::vector<std::string> Names;
	IConsoleManager::Get().ForEachConsoleVariable([&](const std::string& Name, IConsoleVariable&) { Names.push_back(Name); });
	for (const char* Name : {"test.Cvar.Int", "test.Cvar.Bool", "test.Cvar.Float", "test.Cvar.String"})
	{
		// Only membership is checked, as the manager holds other variables too, such as
		// test.Cvar.ReadOnly.
		EXPECT_NE(std::find(Names.begin(), Names.end(), Name), Names.end()) << Name;
	}
}

TEST(ConsoleVariables, PriorityDecidesWhichSetTakesEffect)
{
	// Each row sets the fresh variable in turn; a lower priority than the last accepted set is ignored.
	struct FStep
	{
		EConsoleVariableFlags SetBy;
		const char* Value;
		bool bTaken;
	};
	// Equal priority is accepted, so the latest of two equals wins: code sets 9, the command
	// line's 10 is refused, then code sets 11. After the console's 12, code's 13 is refused, while
	// the console's own 14 passes.
	const std::vector<FStep> Steps = {
		{ECVF_SetByScalability, "1", true},
		{ECVF_SetByConstructor, "2", false},
		{ECVF_SetByGameSetting, "3", true},
		{ECVF_SetByProjectSetting, "4", true},
		{ECVF_SetBySystemSettingsIni, "5", true},
		{ECVF_SetByDeviceProfile, "6", true},
		{ECVF_SetByConsoleVariablesIni, "7", true},
		{ECVF_SetByCommandline, "8", true},
		{ECVF_SetByCode, "9", true},
		{ECVF_SetByCommandline, "10", false},
		{ECVF_SetByCode, "11", true},
		{ECVF_SetByConsole, "12", true},
		{ECVF_SetByCode, "13", false},
		{ECVF_SetByConsole, "14", true},
	};
	TAutoConsoleVariable<int32> Variable("test.Cvar.Priority", 0, "");
	int32 Expected = 0;
	for (const FStep& Step : Steps)
	{
		EXPECT_EQ(Variable->Set(Step.Value, Step.SetBy), Step.bTaken) << Step.Value;
		if (Step.bTaken)
		{
			Expected = std::stoi(Step.Value);
			// An accepted set stores its priority in the flags, and the next row is weighed
			// against that.
			EXPECT_EQ(Variable->GetFlags() & ECVF_SetByMask, Step.SetBy) << Step.Value;
		}
		// Checked after refused sets as well, which must leave the value alone.
		EXPECT_EQ(Variable.GetValueOnGameThread(), Expected) << Step.Value;
	}
}

TEST(ConsoleVariables, RegisteredAtConsolePriorityTakesOnlyConsoleSets)
{
	// Code ranks below the priority given at registration, so it is refused although nothing has
	// set the variable yet.
	EXPECT_FALSE(CVarTestConsoleOnly->Set("1", ECVF_SetByCode));
	EXPECT_EQ(CVarTestConsoleOnly.GetValueOnGameThread(), 0);
	EXPECT_TRUE(CVarTestConsoleOnly->Set("1", ECVF_SetByConsole));
	EXPECT_EQ(CVarTestConsoleOnly.GetValueOnGameThread(), 1);
}

TEST(ConsoleVariables, ReadOnlyRefusesTheConsoleOnly)
{
	// Read-only is a rule apart from priority: the higher-ranked console is refused, while code
	// may still write.
	EXPECT_FALSE(CVarTestReadOnly->Set("5", ECVF_SetByConsole));
	EXPECT_EQ(CVarTestReadOnly.GetValueOnGameThread(), 1);
	EXPECT_TRUE(CVarTestReadOnly->Set("5", ECVF_SetByCode));
	EXPECT_EQ(CVarTestReadOnly.GetValueOnGameThread(), 5);
}

TEST(ConsoleVariables, TextIsReadAsTheVariableType)
{
	// One text and what each of three types makes of it. Where a type refuses the text, its value
	// column does not matter.
	struct FCase
	{
		const char* Text;
		bool bIntTaken;
		int32 Int;
		bool bBoolTaken;
		bool bBool;
		bool bFloatTaken;
		float Float;
	};
	// Blanks around a number are allowed, and words such as "off" and "yes" count as 0 and 1. For
	// an integer 2.75 is cut to 2. 1e10 does not fit an int32, so the integer refuses it, while
	// the bool takes it as non-zero.
	const FCase Cases[] = {
		{"1", true, 1, true, true, true, 1.0f},
		{"0", true, 0, true, false, true, 0.0f},
		{" -3 ", true, -3, true, true, true, -3.0f},
		{"+4", true, 4, true, true, true, 4.0f},
		{"2.75", true, 2, true, true, true, 2.75f},
		{"True", true, 1, true, true, true, 1.0f},
		{"off", true, 0, true, false, true, 0.0f},
		{"yes", true, 1, true, true, true, 1.0f},
		{"abc", false, 0, false, false, false, 0.0f},
		{"", false, 0, false, false, false, 0.0f},
		{"1x", false, 0, false, false, false, 0.0f},
		{"nan", false, 0, false, false, false, 0.0f},
		{"1e10", false, 0, true, true, true, 1e10f},
	};
	for (const FCase& Case : Cases)
	{
		// No row yields -100, so a refused set can be told from one that stored 0.
		TConsoleVariable<int32> IntVariable(-100, "", ECVF_Default);
		TConsoleVariable<bool> BoolVariable(false, "", ECVF_Default);
		TConsoleVariable<float> FloatVariable(-100.0f, "", ECVF_Default);
		EXPECT_EQ(IntVariable.Set(Case.Text), Case.bIntTaken) << Case.Text;
		EXPECT_EQ(IntVariable.GetValue(), Case.bIntTaken ? Case.Int : -100) << Case.Text;
		EXPECT_EQ(BoolVariable.Set(Case.Text), Case.bBoolTaken) << Case.Text;
		EXPECT_EQ(BoolVariable.GetValue(), Case.bBoolTaken && Case.bBool) << Case.Text;
		EXPECT_EQ(FloatVariable.Set(Case.Text), Case.bFloatTaken) << Case.Text;
		EXPECT_EQ(FloatVariable.GetValue(), Case.bFloatTaken ? Case.Float : -100.0f) << Case.Text;
	}
}

TEST(ConsoleVariables, GettersConvertBetweenTypes)
{
	TConsoleVariable<int32> IntVariable(7, "", ECVF_Default);
	EXPECT_EQ(IntVariable.GetBool(), true);
	EXPECT_EQ(IntVariable.GetFloat(), 7.0f);
	EXPECT_EQ(IntVariable.GetString(), "7");

	TConsoleVariable<bool> BoolVariable(true, "", ECVF_Default);
	EXPECT_EQ(BoolVariable.GetInt(), 1);
	EXPECT_EQ(BoolVariable.GetString(), "true");

	TConsoleVariable<float> FloatVariable(-2.5f, "", ECVF_Default);
	// The fraction is cut towards zero: -2.5 gives -2, where rounding down would give -3.
	EXPECT_EQ(FloatVariable.GetInt(), -2);
	EXPECT_EQ(FloatVariable.GetString(), "-2.5");

	TConsoleVariable<std::string> StringVariable("12", "", ECVF_Default);
	EXPECT_EQ(StringVariable.GetInt(), 12);
	EXPECT_EQ(StringVariable.GetBool(), true);
	// A string variable accepts text that is no number; its numeric getters then fall back to 0
	// and false.
	EXPECT_TRUE(StringVariable.Set("words"));
	EXPECT_EQ(StringVariable.GetInt(), 0);
	EXPECT_EQ(StringVariable.GetBool(), false);
	EXPECT_EQ(StringVariable.GetString(), "words");

	// Typed setters go through the same text path and the same priority rule.
	EXPECT_TRUE(IntVariable.Set(true, ECVF_SetByCode));
	EXPECT_EQ(IntVariable.GetValue(), 1);
	EXPECT_TRUE(FloatVariable.Set(0.1f, ECVF_SetByCode));
	// 0.1 has no exact binary form, so equality holds only if the text in between carries enough
	// digits to restore the same float.
	EXPECT_EQ(FloatVariable.GetValue(), 0.1f);
	EXPECT_FALSE(FloatVariable.Set(int32(3), ECVF_SetByScalability));
}

TEST(ConsoleVariables, UnknownEngineVariablesCanBeSetAndReadBack)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	// Looking a name up does not create it. Setting an unknown one does, and marks the new
	// variable with ECVF_CreatedFromIni.
	EXPECT_EQ(Manager.FindConsoleVariable("p.chaos.AllowCreatePhysxBodies"), nullptr);
	EXPECT_TRUE(Manager.SetConsoleVariable("p.chaos.AllowCreatePhysxBodies", "0", ECVF_SetByCode));

	IConsoleVariable* Physics = Manager.FindConsoleVariable("P.Chaos.AllowCreatePhysxBodies");
	ASSERT_NE(Physics, nullptr);
	EXPECT_EQ(Physics->GetString(), "0");
	EXPECT_EQ(Physics->GetInt(), 0);
	EXPECT_EQ(Physics->GetFlags() & ECVF_CreatedFromIni, ECVF_CreatedFromIni);

	// Looked up once and kept, as a caller that toggles it does.
	IConsoleVariable* VSync = Manager.FindOrAddConsoleVariable("r.VSync");
	ASSERT_NE(VSync, nullptr);
	EXPECT_EQ(Manager.FindOrAddConsoleVariable("R.VSYNC"), VSync);
	EXPECT_TRUE(VSync->Set("1", ECVF_SetByCode));
	EXPECT_TRUE(VSync->GetBool());
	EXPECT_TRUE(VSync->Set("0", ECVF_SetByCode));
	EXPECT_FALSE(VSync->GetBool());
	// The same priority rule holds for them.
	EXPECT_FALSE(VSync->Set("1", ECVF_SetByScalability));
	EXPECT_EQ(VSync->GetInt(), 0);
}

TEST(ConsoleVariables, ConsoleInputSetsAtConsolePriority)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	// Outer blanks and the quotes around the value are dropped, and the name is matched without
	// regard to case.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput("  TEST.CVAR.STRING  \"two words\" "));
	EXPECT_EQ(CVarTestString.GetValueOnGameThread(), "two words");
	EXPECT_EQ(CVarTestString->GetFlags() & ECVF_SetByMask, ECVF_SetByConsole);
	// A name without a value is recognised but sets nothing, so the value stays 6.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput("test.Cvar.Int"));
	EXPECT_EQ(CVarTestInt.GetValueOnGameThread(), 6);
	// An unknown first word returns false and, unlike SetConsoleVariable, creates no variable.
	EXPECT_FALSE(Manager.ProcessUserConsoleInput("DEBUG GPUCRASH"));
	EXPECT_EQ(Manager.FindConsoleVariable("DEBUG"), nullptr);
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(""));
}

TEST(ConsoleVariables, UnregistersWhenDestroyed)
{
	{
		TAutoConsoleVariable<bool> Scoped("test.Cvar.Scoped", false, "");
		EXPECT_NE(IConsoleManager::Get().FindConsoleVariable("test.Cvar.Scoped"), nullptr);
	}
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable("test.Cvar.Scoped"), nullptr);
}

TEST(ConsoleVariablesDeathTest, RegisteringANameTwiceStops)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The name differs from test.Cvar.Int in case only, so the duplicate check ignores case too.
	// Construction happens in the child process, which leaves the parent's registry untouched.
	EXPECT_DEATH({ TAutoConsoleVariable<int32> Again("TEST.cvar.int", 0, ""); }, "registered twice");
}
