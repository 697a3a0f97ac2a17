// The select tool's bounds, which zooming to the selection frames.
#include "Platform/Core/Misc/EnumClassFlags.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"

namespace
{
// Added on each side of the finished box, so a selection of a single point still gives a box 20
// units wide on each axis instead of one without extent.
constexpr double SelectionMargin = 10.0;

// A polyline without a role, or with another kind of role, fails the cast and counts as not full
// height. The answer decides whether a node adds one point or two.
bool IsFullHeightWall(const UBFPolyLineData& Polyline)
{
	const auto* Bay = Cast<UBFStructuralBayPolylineRole>(Polyline.GetRoleComponent());
	return Bay != nullptr && Bay->GetAssembly().AssemblyType.Get() == BFSchema::EAssemblyType::Wall;
}

// The key's points in placement space, on the canvas's world frame.
class FSelectionPoints
{
public:
	// Both arguments are kept as references, so the key and the vector must outlive this object.
	// AddKeyPoints meets that by using it only as a local.
	FSelectionPoints(const FBFSelectionKey& InKey, std::vector<FVector>& InPoints)
		: Key(InKey)
		, Points(InPoints)
	{
	}

	// The key maps only X and Y onto the canvas. Z is stored as given, so callers must pass a
	// final height.
	void Add(const FVector2D& Point, double Z) { Points.emplace_back(BFPlacementUtils::KeyPlacementToCanvas(Key, Point), Z); }
	// The loops go in without regard to their order or to repeated points, because only the
	// extremes matter to the box built later.
	void AddRings(const std::vector<FBFEdgeLoop>& Loops, double Z)
	{
		for (const FBFEdgeLoop& Loop : Loops)
		{
			for (const FVector2D& Point : Loop.Points)
			{
				Add(Point, Z);
			}
		}
	}

private:
	const FBFSelectionKey& Key;
	std::vector<FVector>& Points;
};

// The polyline branch tests the main object, while the space and deck branches test the first
// sub-object. A key that matches none of them adds nothing.
void AddKeyPoints(const FBFSelectionKey& Key, float BaseHeight, float LevelHeight, std::vector<FVector>& OutPoints)
{
	FSelectionPoints Points(Key, OutPoints);
	if (const auto* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get()))
	{
		// For a full-height wall with a base of 100 and a level height of 3000, a node adds points
		// at 100 and 3100, so the box takes in the wall's whole height. Other polylines add the
		// first point only.
		double Z = BaseHeight;
		if (EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::TopOfLevel))
		{
			Z += LevelHeight;
		}
		const bool bFullHeight = IsFullHeightWall(*Polyline);
		// Takes the base type and casts, so a null or non-node sub-object is skipped. A key with
		// one node and a key with two can therefore share the same calls below.
		auto AddNode = [&](const UBFBaseDataObject* Object) {
			if (const auto* Node = Cast<UBFNodeData>(Object))
			{
				Points.Add(Node->GetNodeCoords(), Z);
				if (bFullHeight)
				{
					Points.Add(Node->GetNodeCoords(), Z + LevelHeight);
				}
			}
		};
		// Selected nodes count alone, not the rest of their polyline. When the first sub-object is
		// itself a polyline, all of its nodes count, but their height still follows the main
		// object's attributes.
		if (Cast<UBFNodeData>(Key.SubObject1.Get()) != nullptr)
		{
			AddNode(Key.SubObject1.Get());
			AddNode(Key.SubObject2.Get());
		}
		else if (const auto* Line = Cast<UBFPolyLineData>(Key.SubObject1.Get()))
		{
			for (const UBFNodeData* Node : Line->GetNodes())
			{
				AddNode(Node);
			}
		}
	}
	if (const auto* Space = Cast<UBFSpaceData>(Key.SubObject1.Get()))
	{
		Points.AddRings(Space->EdgeLoops, BaseHeight);
	}
	// Deck regions lie at the top of the level, whereas spaces lie at its base. With base 0 and
	// level height 3000 they are added at 3000 and 0.
	if (const auto* Region = Cast<UBFDeckRegion>(Key.SubObject1.Get()))
	{
		Points.AddRings(Region->EdgeLoops, BaseHeight + LevelHeight);
	}
}

// Every level of every building placed on a design option's canvas, with the placement it stands
// under; a level met again keeps its first placement.
TMap<const UBFLevelData*, const UBFBuildingPlacementData*> MapLevelsToPlacements(UBFProjectData& Project)
{
	TMap<const UBFLevelData*, const UBFBuildingPlacementData*> Placements;
	for (UBFTopLevelDesignOptionData* Option : Project.GetDesignOptions())
	{
		if (Option == nullptr || Option->Canvas == nullptr)
		{
			continue;
		}
		for (UBFBuildingPlacementData* Placement : Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
		{
			UBFBuildingData* Building = Placement->BuildingDesign;
			if (Building == nullptr)
			{
				continue;
			}
			// This must come before the levels are read below. As a result, asking for the bounds
			// of selected products unstashes the placed buildings.
			Building->EnsureUnstashed();
			for (const TObjectPtr<UBFLevelData>& Level : Building->GetLevels())
			{
				// Design option order, then placement order, decides which placement wins, and
				// with it the transform that the level's products get.
				if (Placements.Contains(Level.Get()))
				{
					BF_REPORT_UNEXPECTED_CODE_ENTRY();
					continue;
				}
				Placements.Add(Level.Get(), Placement);
			}
		}
	}
	return Placements;
}

// The physical points of the selected product instances, carried by their levels' placements.
void AddProductPoints(UBFProjectData& Project, const TSet<FBFProductInstanceKey>& Keys, std::vector<FVector>& OutPoints)
{
	// Built once for all keys, since it walks every design option and placement.
	const TMap<const UBFLevelData*, const UBFBuildingPlacementData*> Placements = MapLevelsToPlacements(Project);
	for (const FBFProductInstanceKey& Key : Keys)
	{
		// Only a key with both ids invalid is dropped here. One with a single valid id goes on,
		// and the lookups below drop it if they find nothing.
		if (!Key.InstanceId.IsValid() && !Key.LevelId.IsValid())
		{
			continue;
		}
		const UBFLevelData* Level = Project.FindObjectByGuid<UBFLevelData>(Key.LevelId);
		if (Level == nullptr || Level->CalculatedStructuralPlan == nullptr)
		{
			continue;
		}
		const FBFProductInstance* Instance = Level->CalculatedStructuralPlan->Instances.Get(Key.InstanceId);
		if (Instance == nullptr)
		{
			continue;
		}
		// Find gives a pointer to the stored pointer, null when the level stands under no
		// placement. The instance's points are then used untransformed.
		const UBFBuildingPlacementData* const* Placement = Placements.Find(Level);
		const FTransform Transform = Placement != nullptr ? (*Placement)->GetTransform() : FTransform::Identity;
		for (const FVector& Point : Instance->PhysicalPositions)
		{
			OutPoints.push_back(Transform.TransformPosition(Point));
		}
	}
}
}

// Points come from the selected keys first and the selected products second, and one box is drawn
// around them together. The margin is added only at the end, and only when there are points.
FBox UBFSelectTool::GetSelectionBounds(UBFToolsManagerComponent* ToolsManager, UBFProjectData* Project)
{
	if (ToolsManager == nullptr || ToolsManager->FocusManager == nullptr || ToolsManager->SelectionData == nullptr || Project == nullptr)
	{
		return FBox();
	}
	const FBFFocusChain& Chain = ToolsManager->FocusManager->GetFocusChain(Project);
	// A stashed building anywhere in the focus chain ends the work early, before any selected key
	// is read. The box returned then carries no margin.
	for (UBFBaseDataObject* Focusable : Chain.GetFocusables(Project))
	{
		const auto* Placement = Cast<UBFBuildingPlacementData>(Focusable);
		if (Placement != nullptr && Placement->BuildingDesign != nullptr && Placement->BuildingDesign->IsStashed())
		{
			return GetFocusedBounds(ToolsManager, Project);
		}
	}
	const UBFDesignCanvas* Canvas = ToolsManager->GetActiveCanvas();
	// A horizontal plane facing up, whose W is its height: a canvas plane at 250 gives W = 250.
	// This is why W of the key's offset plane can be read below as the base height.
	const FPlane Fallback(0.0, 0.0, 1.0, Canvas != nullptr ? Canvas->CanvasSelectionPlaneZ : 0.0f);
	// Without a level in the focus chain the height is zero, so top-of-level points fall onto the
	// base height.
	const auto* Level = Chain.FindLastOfType<UBFLevelData>(Project);
	const float LevelHeight = Level != nullptr ? Level->GetLevelHeight() : 0.0f;
	std::vector<FVector> Points;
	for (const FBFSelectionKey& Key : ToolsManager->SelectionData->GetSelectedKeys())
	{
		// Both objects must be present. A key that names only its main object adds no points.
		if (Key.MainObject != nullptr && Key.SubObject1 != nullptr)
		{
			AddKeyPoints(Key, static_cast<float>(Key.GetOffsetPlane(Fallback).W), LevelHeight, Points);
		}
	}
	// Product points are already three-dimensional, so neither the fallback plane nor the level
	// height applies to them.
	const TSet<FBFProductInstanceKey> Products = ToolsManager->SelectionData->GetSelectedProductKeys();
	if (Products.Num() > 0)
	{
		AddProductPoints(*Project, Products, Points);
	}
	if (Points.empty())
	{
		return FBox(FVector::ZeroVector, FVector::ZeroVector);
	}
	// Points (0,0,0) and (100,50,0) give a box from (-10,-10,-10) to (110,60,10).
	FBox Box(Points);
	return FBox(Box.Min - FVector(SelectionMargin), Box.Max + FVector(SelectionMargin));
}

FBox UBFSelectTool::GetFocusedBounds(UBFToolsManagerComponent* ToolsManager, UBFProjectData* Project)
{
	if (ToolsManager == nullptr || ToolsManager->FocusManager == nullptr || Project == nullptr)
	{
		return FBox(FVector::ZeroVector, FVector::ZeroVector);
	}
	const FBFFocusChain& Chain = ToolsManager->FocusManager->GetFocusChain(Project);
	const auto* Tip = Cast<UBFFocusableDataObject>(Chain.GetTipObject(Project));
	if (Tip == nullptr)
	{
		return FBox(FVector::ZeroVector, FVector::ZeroVector);
	}
	// Filled only when the tip is a level that has a building placement in the chain. In other
	// cases the tip receives an empty optional.
	std::optional<FTransform> Transform;
	if (Tip->IsA<UBFLevelData>())
	{
		if (const auto* Placement = Chain.FindLastOfType<UBFBuildingPlacementData>(Project))
		{
			Transform = Placement->GetTransform();
		}
	}
	return FBox(Tip->GetBoundingPoints(Transform));
}
