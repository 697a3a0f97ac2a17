// Small fixtures of the deck panelizer tests: rectangles, stations, a panel variant and a scoped
// console value.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationStation.h"

#include <string>
#include <vector>

namespace PanelizerTest
{
// Counter-clockwise in x-right, y-up axes.
inline std::vector<FVector2D> Rectangle(double MinX, double MinY, double MaxX, double MaxY)
{
	return {FVector2D(MinX, MinY), FVector2D(MaxX, MinY), FVector2D(MaxX, MaxY), FVector2D(MinX, MaxY)};
}

// A station bears by default and is not continuous. A null instance leaves Instances empty instead
// of adding a null entry.
inline FBFPanelizationStation Station(FVector2D A, FVector2D B, const FBFProductInstance* Instance, bool bContinuous = false, bool bBearing = true)
{
	FBFPanelizationStation Result;
	Result.Points = {A, B};
	Result.bContinuous = bContinuous;
	Result.bBearing = bBearing;
	if (Instance != nullptr)
	{
		Result.Instances.push_back(Instance);
	}
	return Result;
}

inline FBFProductVariant PanelVariant(double Width, double Length, float EdgeGap)
{
	FBFProductVariant Variant;
	// X is the panel's width across the lane, Y its greatest length along it.
	Variant.PanelProperties.PanelBlankSize = FVector2D(Width, Length);
	Variant.PanelProperties.EdgeGap = EdgeGap;
	return Variant;
}

// Sets a console variable for the lifetime of the object and puts the earlier value back at the
// end of the scope. An unknown name leaves Variable null, and both steps are then skipped.
class FScopedConsoleValue
{
public:
	FScopedConsoleValue(const char* Name, const std::string& Value)
		: Variable(IConsoleManager::Get().FindConsoleVariable(Name))
	{
		if (Variable != nullptr)
		{
			// The text is copied before Set replaces it; the destructor restores from this copy.
			Previous = Variable->GetString();
			Variable->Set(Value.c_str(), ECVF_SetByConsole);
		}
	}
	~FScopedConsoleValue()
	{
		if (Variable != nullptr)
		{
			Variable->Set(Previous.c_str(), ECVF_SetByConsole);
		}
	}
	// A copy would restore the value a second time, at the end of its own scope.
	FScopedConsoleValue(const FScopedConsoleValue&) = delete;
	FScopedConsoleValue& operator=(const FScopedConsoleValue&) = delete;

private:
	IConsoleVariable* Variable;
	std::string Previous;
};
}
