// FBFAssemblyToolShortcut: an input action of the workspace state that, while a level is the
// focused container, asks the page to start its default tool of a kind for an assembly type
// (UBFToolsManagerComponent::RequestStartDefaultAssemblyTool).
#pragma once

#include "Source/Brackenfold/Enums/BFAssemblyTool.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"

#include <array>

struct FBFAssemblyToolShortcut
{
	const char* InputAction;
	EBFAssemblyTool Tool;
	EBFAssemblyType Type;
};

inline constexpr std::array<FBFAssemblyToolShortcut, 5> AssemblyToolShortcuts = {{
	{"WallPolyLineDrawToolShortcut", EBFAssemblyTool::Polyline, EBFAssemblyType::WallAssembly},
	{"WallPartitionToolShortcut", EBFAssemblyTool::Rayline, EBFAssemblyType::WallAssembly},
	{"WallCorridorDrawingToolShortcut", EBFAssemblyTool::Corridor, EBFAssemblyType::WallAssembly},
	{"FramePolyLineDrawToolShortcut", EBFAssemblyTool::Polyline, EBFAssemblyType::FrameAssembly},
	{"FramePartitionDrawToolShortcut", EBFAssemblyTool::Rayline, EBFAssemblyType::FrameAssembly},
}};
