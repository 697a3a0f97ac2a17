// IBFAssemblyPlacingTool: a tool that places a structural assembly (the drawing tools and the
// partition tool) tells which kind; the page asks for it with the current tool.
#pragma once

#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"

#include <optional>

class UBFAssemblyPlacingTool : public UInterface
{
	DECLARE_CLASS(UBFAssemblyPlacingTool, UInterface)
};

class IBFAssemblyPlacingTool
{
	DECLARE_INTERFACE(IBFAssemblyPlacingTool, UBFAssemblyPlacingTool)

public:
	// Unset when the tool places none.
	virtual std::optional<EBFAssemblyType> GetAssemblyType() const = 0;
};
