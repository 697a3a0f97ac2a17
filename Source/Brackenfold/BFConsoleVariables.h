// The main module's `bf` console variables, each registered once while the program's statics are
// initialised. Readers read the value at every use; nothing caches it.
//
// bf.Debug.RunParallelForInSequence and bf.Debug.PipelinesOnGameThread belong to the same group
// but are registered by Platform/Tasks, whose loops read them (FTaskSwitches).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Misc/ConsoleVariables.h"

// X(Symbol, Type, Name, Default, Flags, Help)
#define BF_CONSOLE_VARIABLES(X) \
	X(CVarInferencePointsShowAllAxis, int32, "bf.InferencePoints.ShowAllAxis", 0, ECVF_SetByConsole | ECVF_RenderThreadSafe, \
		"Set to 1 to show axis lines whether active or not") \
	X(CVarShowIntersections, int32, "bf.ShowIntersections", 0, ECVF_SetByConsole | ECVF_RenderThreadSafe, \
		"Set to 1 to show intersection points with a debug point") \
	X(CVarDebugConcentricSnap, bool, "bf.Debug.ConcentricSnap", false, ECVF_SetByConsole, \
		"Enable concentric snap debug, drawing both concentric circle origin and input context points") \
	X(CVarDebugNodeName, int32, "bf.Debug.NodeName", 0, ECVF_SetByConsole, \
		"Enable node object name preview when hovering over a node.") \
	X(CVarPanelizerLengthStrategy, int32, "bf.Structural.Panelizer.LengthStrategy", 0, ECVF_SetByConsole, \
		"Select what panel length strategy should be used by the panelizer") \
	X(CVarEventGraphsFilterNodeCount, int32, "bf.EventGraphs.Filter.NodeCount", 6, ECVF_SetByConsole | ECVF_RenderThreadSafe, \
		"When dumping event graphs to a file, any graphs of this size or smaller will be excluded from the dump.") \
	X(CVarInactivityDebounceInterval, int32, "bf.InactivityDebounceInterval", 100, ECVF_SetByConsole | ECVF_RenderThreadSafe, \
		"How many MS of inactivity before doing \"on idle\" work.") \
	X(CVarEventGraphsLog, int32, "bf.EventGraphs.Log", 0, ECVF_SetByConsole | ECVF_RenderThreadSafe, \
		"Set to 1 to log event graphs to memory") \
	X(CVarMeshGenDebug, int32, "bf.MeshGen.Debug", 0, ECVF_Default, "Enable's mesh generation debug view.") \
	X(CVarBindingsControllerInactivityBeforeDeboundedUpdateMs, int32, "bf.BindingsController.InactivityBeforeDeboundedUpdateMs", \
		200, ECVF_SetByConsole, \
		"How many MS of user inactivity before an 'update' message should be sent by implementing controllers to the UI") \
	X(CVarDebugMarqueeFrustumVolumeVisualization, bool, "bf.Debug.MarqueeFrustumVolumeVisualization", false, ECVF_SetByConsole, \
		"Visualize frustum convex volume") \
	X(CVarDebugMarqueeSpatialQuerySelectionPrint, bool, "bf.Debug.MarqueeSpatialQuerySelectionPrint", false, ECVF_SetByConsole, \
		"Print marquee spatial query selection keys") \
	X(CVarPerformanceFloatiesActive, bool, "bf.Performance.FloatiesActive", true, ECVF_Default, \
		"Enable floaties. When disabled, no messages will be sent.") \
	X(CVarPerformanceLockHubFlushUpdateQueueActive, bool, "bf.Performance.LockHubFlushUpdateQueueActive", true, ECVF_Default, \
		"LocalHub controller will flush outgoing updates") \
	X(CVarUILogControllerCommandQueue, int32, "bf.UI.LogControllerCommandQueue", 0, ECVF_Default, \
		"Log command queue pulls from the UI.") \
	X(CVarDebugDrawArbitraryDebugText, bool, "bf.DebugDraw.DrawArbitraryDebugText", false, ECVF_SetByConsole, \
		"Draw Panelization Errors") \
	X(CVarDebugDrawArbitraryPolys, bool, "bf.DebugDraw.ArbitraryPolys", false, ECVF_SetByConsole, "Draw Arbiitrary Polygons") \
	X(CVarDebugBoolean, bool, "bf.DebugDraw.Boolean", false, ECVF_SetByConsole, "Enable Boolean Debug Draw Mode") \
	X(CVarDebugBooleanOperation, int32, "bf.DebugDraw.BooleanOperation", 0, ECVF_SetByConsole, \
		"Determine what boolean operation to do for debug") \
	X(CVarDebugDrawStructuralGltf, bool, "bf.DebugDraw.StructuralGltf", false, ECVF_SetByConsole, \
		"Enable Structural GLTF Detail Mode") \
	X(CVarDebugDrawPanelVisualization, bool, "bf.DebugDraw.PanelVisualization", false, ECVF_SetByConsole, \
		"Enable structural panel visualization") \
	X(CVarDebugDrawConnectionLines, bool, "bf.DebugDraw.ConnectionLines", false, ECVF_SetByConsole, \
		"Enable debug product connection lines") \
	X(CVarDebugDrawConnectedInstanceGraph, bool, "bf.DebugDraw.ConnectedInstanceGraph", false, ECVF_SetByConsole, \
		"Enable Connected Instance Graph Debug Draw Mode") \
	X(CVarDebugDrawTributaryArea, bool, "bf.DebugDraw.TributaryArea", false, ECVF_SetByConsole, \
		"Enable Tributary Area Debug Draw Mode") \
	X(CVarDebugDrawTributaryAreaRaw, bool, "bf.DebugDraw.TributaryAreaRaw", false, ECVF_SetByConsole, \
		"Enable Tributary Area Raw (unmerged cells, point/edge sites) Debug Draw Mode") \
	X(CVarDebugDrawWallJointPolygons, bool, "bf.DebugDraw.WallJointPolygons", false, ECVF_SetByConsole, \
		"Enable Wall Joint Polygon debug") \
	X(CVarDebugDrawPanelizationErrors, bool, "bf.DebugDraw.DrawPanelizationErrors", false, ECVF_SetByConsole, \
		"Draw Panelization Errors") \
	X(CVarSelectionRefactorEnable, bool, "bf.SelectionRefactor.Enable", true, ECVF_SetByConsole, \
		"Enable the selection refactor path") \
	X(CVarDebugDrawLiveLoads, bool, "bf.DebugDraw.LiveLoads", false, ECVF_SetByConsole, "Draw Live Loads") \
	X(CVarPowerSavingMode, bool, "bf.PowerSavingMode", true, ECVF_Default, "Enable heuristics based power saving on inactivity")

// Turns one row of the list into a declaration and uses only Symbol and Type. The row for
// CVarShowIntersections becomes extern TAutoConsoleVariable<int32> CVarShowIntersections; while
// the source file turns the same row into the definition with its name, default, help and flags.
// Since both come from one list, the type of a variable cannot differ between them, and a new
// variable needs just a new row. The semicolon is part of the macro's body, so rows are joined by
// a backslash alone; a row in the middle of the list that lacks its backslash cuts the list short.
#define BF_DECLARE_CONSOLE_VARIABLE(Symbol, Type, Name, Default, Flags, Help) extern TAutoConsoleVariable<Type> Symbol;
// Declares the variables at global scope, so each Symbol has to be unique across the program and
// not just within this list. With extern and no initialiser, these lines create nothing, and any
// number of source files may include them. The objects are built during static initialisation,
// whose order between source files is not fixed, so a static initialiser elsewhere must not read
// one of them. Removing a row takes away both declaration and definition, and code that still uses
// the symbol then stops compiling.
BF_CONSOLE_VARIABLES(BF_DECLARE_CONSOLE_VARIABLE)
#undef BF_DECLARE_CONSOLE_VARIABLE
