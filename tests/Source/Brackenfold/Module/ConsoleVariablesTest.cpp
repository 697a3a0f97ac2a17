/*
 * Checks the registered console variables against a table written out by hand: each row is looked
 * up by name in the console manager and compared in type, default, flags and help. The same rows
 * are then held against the main module's own registration list. Two further tests set values
 * through the variable objects, one with a negative number and one with setters of different
 * priority. The variables belong to the process and not to a test, so a test that changes a value
 * sets it back to the default at its end.
 */
#include "Platform/Core/Misc/ConsoleVariables.h"
#include "Platform/Tasks/TaskSwitches.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/BrackenfoldRegistrations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// Decides which concrete variable class and which getter a row is checked with.
enum class EVariableType
{
	Int,
	Bool,
};

struct FExpectedVariable
{
	const char* Name;
	EVariableType Type;
	// One field serves both types: a Bool row holds 0 or 1 and is compared as Default != 0, an Int
	// row is compared as it stands.
	int32 Default;
	EConsoleVariableFlags Flags;
	const char* Help;
};

constexpr EConsoleVariableFlags Console = ECVF_SetByConsole;
// Flags are compared for equality and not bit by bit, so a row marked Console fails if its
// variable is also render-thread safe, and the reverse.
constexpr EConsoleVariableFlags ConsoleRT = ECVF_SetByConsole | ECVF_RenderThreadSafe;
constexpr EConsoleVariableFlags None = ECVF_Default;
constexpr EVariableType Int = EVariableType::Int;
constexpr EVariableType Bool = EVariableType::Bool;

// The whole `bf` group of the main module, help texts as the console lists them.
const FExpectedVariable ExpectedVariables[] = {
	{"bf.InferencePoints.ShowAllAxis", Int, 0, ConsoleRT, "Set to 1 to show axis lines whether active or not"},
	{"bf.ShowIntersections", Int, 0, ConsoleRT, "Set to 1 to show intersection points with a debug point"},
	{"bf.Debug.ConcentricSnap", Bool, 0, Console,
		"Enable concentric snap debug, drawing both concentric circle origin and input context points"},
	{"bf.Debug.NodeName", Int, 0, Console, "Enable node object name preview when hovering over a node."},
	{"bf.Structural.Panelizer.LengthStrategy", Int, 0, Console, "Select what panel length strategy should be used by the panelizer"},
	{"bf.EventGraphs.Filter.NodeCount", Int, 6, ConsoleRT,
		"When dumping event graphs to a file, any graphs of this size or smaller will be excluded from the dump."},
	{"bf.InactivityDebounceInterval", Int, 100, ConsoleRT, "How many MS of inactivity before doing \"on idle\" work."},
	{"bf.EventGraphs.Log", Int, 0, ConsoleRT, "Set to 1 to log event graphs to memory"},
	{"bf.MeshGen.Debug", Int, 0, None, "Enable's mesh generation debug view."},
	{"bf.BindingsController.InactivityBeforeDeboundedUpdateMs", Int, 200, Console,
		"How many MS of user inactivity before an 'update' message should be sent by implementing controllers to the UI"},
	{"bf.Debug.MarqueeFrustumVolumeVisualization", Bool, 0, Console, "Visualize frustum convex volume"},
	{"bf.Debug.MarqueeSpatialQuerySelectionPrint", Bool, 0, Console, "Print marquee spatial query selection keys"},
	{"bf.Performance.FloatiesActive", Bool, 1, None, "Enable floaties. When disabled, no messages will be sent."},
	{"bf.Performance.LockHubFlushUpdateQueueActive", Bool, 1, None, "LocalHub controller will flush outgoing updates"},
	{"bf.UI.LogControllerCommandQueue", Int, 0, None, "Log command queue pulls from the UI."},
	{"bf.Debug.RunParallelForInSequence", Bool, 0, Console, "Run FBFLoopUtils.ParallelFor as FBFLoopUtiils.For"},
	{"bf.DebugDraw.DrawArbitraryDebugText", Bool, 0, Console, "Draw Panelization Errors"},
	{"bf.DebugDraw.ArbitraryPolys", Bool, 0, Console, "Draw Arbiitrary Polygons"},
	{"bf.DebugDraw.Boolean", Bool, 0, Console, "Enable Boolean Debug Draw Mode"},
	{"bf.DebugDraw.BooleanOperation", Int, 0, Console, "Determine what boolean operation to do for debug"},
	{"bf.DebugDraw.StructuralGltf", Bool, 0, Console, "Enable Structural GLTF Detail Mode"},
	{"bf.DebugDraw.PanelVisualization", Bool, 0, Console, "Enable structural panel visualization"},
	{"bf.DebugDraw.ConnectionLines", Bool, 0, Console, "Enable debug product connection lines"},
	{"bf.DebugDraw.ConnectedInstanceGraph", Bool, 0, Console, "Enable Connected Instance Graph Debug Draw Mode"},
	{"bf.DebugDraw.TributaryArea", Bool, 0, Console, "Enable Tributary Area Debug Draw Mode"},
	{"bf.DebugDraw.TributaryAreaRaw", Bool, 0, Console,
		"Enable Tributary Area Raw (unmerged cells, point/edge sites) Debug Draw Mode"},
	{"bf.DebugDraw.WallJointPolygons", Bool, 0, Console, "Enable Wall Joint Polygon debug"},
	{"bf.DebugDraw.DrawPanelizationErrors", Bool, 0, Console, "Draw Panelization Errors"},
	{"bf.SelectionRefactor.Enable", Bool, 1, Console, "Enable the selection refactor path"},
	{"bf.DebugDraw.LiveLoads", Bool, 0, Console, "Draw Live Loads"},
	{"bf.PowerSavingMode", Bool, 1, None, "Enable heuristics based power saving on inactivity"},
	{"bf.Debug.PipelinesOnGameThread", Bool, 0, None, "Run all pipelines on the game thread"},
};

class BrackenfoldConsoleVariables : public ::testing::Test
{
protected:
	// Runs once, before the first test of the suite. Both calls are made for their effect alone:
	// the table mixes the main module's variables with two that it does not list itself, and a
	// lookup by name finds a variable only once it is registered.
	static void SetUpTestSuite()
	{
		FTaskSwitches::LinkRegistrations();
		(void)GetBrackenfoldRegistrations();
	}
};

TEST_F(BrackenfoldConsoleVariables, EveryVariableHasItsTypeDefaultFlagsAndHelp)
{
	for (const FExpectedVariable& Expected : ExpectedVariables)
	{
		SCOPED_TRACE(Expected.Name);
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Expected.Name);
		// Ends the test at the first name that is not registered, because the checks below
		// dereference the pointer.
		ASSERT_NE(Variable, nullptr);
		if (Expected.Type == EVariableType::Bool)
		{
			// The value is read through the common interface, so the getter alone does not prove
			// the type. The cast gives null when the variable was registered with another value
			// type.
			EXPECT_NE(dynamic_cast<TConsoleVariable<bool>*>(Variable), nullptr);
			EXPECT_EQ(Variable->GetBool(), Expected.Default != 0);
		}
		else
		{
			EXPECT_NE(dynamic_cast<TConsoleVariable<int32>*>(Variable), nullptr);
			EXPECT_EQ(Variable->GetInt(), Expected.Default);
		}
		EXPECT_EQ(Variable->GetFlags(), Expected.Flags);
		EXPECT_EQ(Variable->GetHelp(), Expected.Help);
	}
}

TEST_F(BrackenfoldConsoleVariables, ModuleTableListsItsOwnVariablesOnce)
{
	const auto& Listed = GetBrackenfoldRegistrations().ConsoleVariables;
	for (const FExpectedVariable& Expected : ExpectedVariables)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Expected.Name);
		// Wrapping the name in std::string makes == compare characters, where two plain char
		// pointers would compare addresses.
		const bool bRegisteredByTasks = std::string(Expected.Name) == "bf.Debug.RunParallelForInSequence" ||
			std::string(Expected.Name) == "bf.Debug.PipelinesOnGameThread";
		// Counts by pointer, so the list must hold the very object the console manager returns:
		// once for the module's own variables, and not at all for the two registered elsewhere. A
		// count of 2 would mean a double listing.
		EXPECT_EQ(std::count(Listed.begin(), Listed.end(), Variable), bRegisteredByTasks ? 0 : 1) << Expected.Name;
	}
}

TEST_F(BrackenfoldConsoleVariables, NegativeLengthStrategyKeepsItsSign)
{
	ASSERT_TRUE(CVarPanelizerLengthStrategy->Set("-1", ECVF_SetByConsole));
	EXPECT_EQ(CVarPanelizerLengthStrategy.GetValueOnGameThread(), -1);
	// The remainder takes the sign of the dividend in C++, so -1 % 3 gives -1 and not 2.
	EXPECT_EQ(CVarPanelizerLengthStrategy.GetValueOnGameThread() % 3, -1);
	ASSERT_TRUE(CVarPanelizerLengthStrategy->Set("0", ECVF_SetByConsole));
}

TEST_F(BrackenfoldConsoleVariables, ConsolePriorityVariablesIgnoreLowerPrioritySets)
{
	// This variable carries console priority from its registration, so a set from code ranks
	// lower, is refused and leaves the 0 in place. The mesh generation variable below has the
	// default flags and takes the same kind of set.
	EXPECT_FALSE(CVarDebugNodeName->Set("5", ECVF_SetByCode));
	EXPECT_EQ(CVarDebugNodeName.GetValueOnGameThread(), 0);
	EXPECT_TRUE(CVarMeshGenDebug->Set("3", ECVF_SetByCode));
	EXPECT_EQ(CVarMeshGenDebug.GetValueOnGameThread(), 3);
	// Restores the default. Console priority ranks above the code priority of the set before, so
	// this one is accepted.
	ASSERT_TRUE(CVarMeshGenDebug->Set("0", ECVF_SetByConsole));
}
}
