// The records the line and highlight passes are built from: the screen-space line as the passes
// read it, a frame's hand-over to the render thread, and the inputs of the two pass builders.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Render/SceneTextures.h"
#include "Source/Brackenfold/Components/BFBatchedLine.h"

#include <string>
#include <vector>

#pragma pack(push, 1)
struct FBFBatchedScreenLine
{
	uint16 Thickness = 0;
	uint8 Reserved = 0;
	uint8 Flags = 0;
	uint32 Color = 0;
	// 1-based place in the frame's screen-line list.
	uint32 OrderKey = 0;
	float StartX = 0.0f;
	float StartY = 0.0f;
	float EndX = 0.0f;
	float EndY = 0.0f;
	uint32 ReservedWord = 0;
};
#pragma pack(pop)
static_assert(sizeof(FBFBatchedScreenLine) == 32);

// One frame's gather, handed to the render thread whole.
struct FBFLineRenderFrameData
{
	std::vector<FBFBatchedLine> WorldLines;
	std::vector<FBFBatchedScreenLine> ScreenLines;
	FLinearColor HoveredColor;
	FLinearColor SelectedColor;
	FLinearColor SelectedOutlineColor;
	std::vector<uint16> HoveredIds;
	std::vector<uint16> SelectedIds;
};

struct FBFLineRasterInputs
{
	FScreenPassTexture SceneColor;
	FScreenPassTexture SceneDepth;
	std::vector<FBFBatchedLine> WorldLines;
	std::vector<FBFBatchedScreenLine> ScreenLines;
	// The base pass's selection GBuffer of this frame, for the lines drawn against it; may be null.
	FRDGTextureRef SelectionGBuffer = nullptr;
};

struct FBFHighlightInputs
{
	std::string Name;
	FScreenPassTexture SceneColor;
	FScreenPassTexture CustomDepth;
	FScreenPassTexture SelectionGBuffer;
	FLinearColor HoveredColor;
	FLinearColor SelectedColor;
	FLinearColor SelectedOutlineColor;
	std::vector<uint16> HoveredIds;
	std::vector<uint16> SelectedIds;
};

// The first word of a line record: thickness in its low 16 bits, flags in its top byte.
[[nodiscard]] inline uint32 GetLineFirstWord(uint16 Thickness, uint8 Flags)
{
	return static_cast<uint32>(Thickness) | (static_cast<uint32>(Flags) << 24);
}
