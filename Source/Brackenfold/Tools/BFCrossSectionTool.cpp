/*
 * Drives the cut by writing scalar and vector values into one shared parameter instance, which
 * each method looks up again through GetGlobalParameters instead of caching it. Starting and
 * ending the tool only flip the enabled value, and the setters do not check whether the tool is
 * running. A setter that finds no instance also leaves its stored field unchanged.
 */
#include "Source/Brackenfold/Tools/BFCrossSectionTool.h"

#include "Platform/Core/Math/Box2D.h"
#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"
#include "Platform/Framework/Engine/SectionPlaneParameters.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>

namespace
{
// Narrows the doubles to the floats a parameter holds; the fourth component is fixed at 1.
FLinearColor ToParameter(const FVector& Vector)
{
	return FLinearColor(static_cast<float>(Vector.X), static_cast<float>(Vector.Y), static_cast<float>(Vector.Z), 1.0f);
}
}

void UBFCrossSectionTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "CrossSectionTool", "Cross Section");
	Super::StartUsingTool(Context);
	if (UMaterialParameterCollectionInstance* Parameters = GetGlobalParameters())
	{
		Parameters->SetScalarParameterValue(SectionPlaneParameters::Enabled, 1.0f);
	}
}

void UBFCrossSectionTool::EndUsingTool()
{
	// The base class ends first and the lookup follows, so the world and tuneables must still be
	// reachable at this point for the cut to be switched off.
	Super::EndUsingTool();
	if (UMaterialParameterCollectionInstance* Parameters = GetGlobalParameters())
	{
		Parameters->SetScalarParameterValue(SectionPlaneParameters::Enabled, 0.0f);
	}
}

// The normal is written as given, without being scaled to length 1.
void UBFCrossSectionTool::SetPlaneNormal(const FVector& Normal)
{
	if (UMaterialParameterCollectionInstance* Parameters = GetGlobalParameters())
	{
		Parameters->SetVectorParameterValue(SectionPlaneParameters::PlaneNormal, ToParameter(Normal));
		PlaneNormal = Normal;
	}
}

// No field keeps this distance; it lives only in the parameter instance.
void UBFCrossSectionTool::SetIntersectionDistance(float Distance)
{
	if (UMaterialParameterCollectionInstance* Parameters = GetGlobalParameters())
	{
		Parameters->SetScalarParameterValue(SectionPlaneParameters::IntersectionDistance, Distance);
	}
}

void UBFCrossSectionTool::SetPlaneOrigin(const FVector& Origin, bool bClamp)
{
	UMaterialParameterCollectionInstance* Parameters = GetGlobalParameters();
	if (Parameters == nullptr)
	{
		return;
	}
	double X = Origin.X;
	double Y = Origin.Y;
	// The canvas stays null when clamping is off, so the one test below covers both cases.
	const UBFDesignCanvas* Canvas = bClamp ? GetDesignCanvas() : nullptr;
	if (Canvas != nullptr)
	{
		for (const TScriptInterface<IBFPlaceableData>& Placed : Canvas->GetPlacedObjects())
		{
			if (Cast<UBFSitePlacementData>(Placed.GetObject()) == nullptr)
			{
				continue;
			}
			const FBox2D Bounds = Placed->GetLocalBounds();
			if (Bounds.bIsValid)
			{
				// With bounds from 0 to 500 in x, an x of 620 becomes 500 and one of -20 becomes
				// 0.
				X = std::min(std::max(X, Bounds.Min.X), Bounds.Max.X);
				Y = std::min(std::max(Y, Bounds.Min.Y), Bounds.Max.Y);
			}
			// Stops at the first site placement even if its bounds were invalid; x and y then stay
			// unclamped.
			break;
		}
	}
	PlaneOrigin = FVector(X, Y, 0.0);
	Parameters->SetVectorParameterValue(SectionPlaneParameters::PlaneOrigin, ToParameter(PlaneOrigin));
}

void UBFCrossSectionTool::BackOut()
{
	BroadcastToolFinished("UBFCrossSectionTool::BackOut");
}

// A missing world or missing tuneables gives null as well, so callers must test the result.
UMaterialParameterCollectionInstance* UBFCrossSectionTool::GetGlobalParameters() const
{
	const UWorld* World = GetWorld();
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	return World != nullptr && Tuneables != nullptr ? World->GetParameterCollectionInstance(Tuneables->GlobalMaterialParameters) : nullptr;
}

IMPLEMENT_CLASS(UBFCrossSectionTool, "/Script/Brackenfold")
{
	Class.Property("PlaneNormal", &ThisClass::PlaneNormal);
	Class.Property("PlaneOrigin", &ThisClass::PlaneOrigin);
}
