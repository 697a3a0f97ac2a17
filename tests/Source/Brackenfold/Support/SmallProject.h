// The small project of the viewport's tests: a site and one design option that places one building
// of three levels, 300 high each, on one key plan. The key plan's boundary is 1200 × 800, an
// interior wall at x = 800 splits it into two rooms, and each room is a space:
//
//   y=800 +--------------+------+
//         |  west        | east |     west (0, 0)-(800, 800) typed Office (red),
//         |  Office      | Lobby|     east (800, 0)-(1200, 800) typed Lobby (blue)
//     y=0 +--------------+------+
//        x=0          x=800  x=1200
//
// Everything is made directly and registered in the given project (no analysis run), so the
// spaces stand as written. Header only: the tests of every area that shows the project include it.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

#include <string>
#include <vector>

struct FBFSmallProject
{
	static constexpr float LevelHeight = 300.0f;
	static constexpr double Width = 1200.0;
	static constexpr double Depth = 800.0;
	static constexpr double WallX = 800.0;

	UBFSiteData* Site = nullptr;
	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	UBFPolyLineData* Boundary = nullptr;
	UBFPolyLineData* Wall = nullptr;
	UBFSpaceTypeData* Office = nullptr;
	UBFSpaceTypeData* Lobby = nullptr;
	UBFSpaceData* West = nullptr;
	UBFSpaceData* East = nullptr;
	// Lowest first.
	std::vector<UBFLevelData*> Levels;

	// Builds the project's content; the project needs its library.
	static FBFSmallProject Build(UBFProjectData* Project)
	{
		FBFSmallProject Made;
		Made.Site = Register<UBFSiteData>(Project, Project);
		Project->SitesData.emplace_back(Made.Site);
		Made.Option = Project->AddDesignOption(nullptr);
		Made.Option->OptionName = "Small";

		Made.Building = Register<UBFBuildingData>(Project, Project);
		Project->BuildingDesigns.emplace_back(Made.Building);
		Made.KeyPlan = Register<UBFKeyPlanData>(Project, Made.Building);
		Made.KeyPlan->Name = "Small plan";
		Made.Building->AddKeyPlan(Made.KeyPlan);
		Made.Boundary = AddPolyline(Project, Made.KeyPlan, UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true,
			{{0, 0}, {Width, 0}, {Width, Depth}, {0, Depth}});
		Made.Wall = AddPolyline(Project, Made.KeyPlan, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/false, {{WallX, 0}, {WallX, Depth}});

		Made.Office = AddSpaceType(Project, "Office", FLinearColor(0.8f, 0.1f, 0.1f, 1.0f));
		Made.Lobby = AddSpaceType(Project, "Lobby", FLinearColor(0.1f, 0.2f, 0.8f, 1.0f));
		Made.West = AddSpace(Project, Made.KeyPlan, Made.Office, {{0, 0}, {WallX, 0}, {WallX, Depth}, {0, Depth}});
		Made.East = AddSpace(Project, Made.KeyPlan, Made.Lobby, {{WallX, 0}, {Width, 0}, {Width, Depth}, {WallX, Depth}});

		for (int32 Index = 0; Index < 3; ++Index)
		{
			UBFLevelData* Level = Register<UBFLevelData>(Project, Made.Building);
			Level->LevelName = "Level " + std::to_string(Index + 1);
			Level->KeyPlan = Made.KeyPlan;
			Level->OverriddenLevelHeight = LevelHeight;
			Made.Building->AddLevel(Level);
			Made.Levels.push_back(Level);
		}

		Made.Placement = Register<UBFBuildingPlacementData>(Project, Made.Option->Canvas);
		Made.Placement->BuildingDesign = Made.Building;
		Made.Option->Canvas->AddPlaceableData(Made.Placement);
		return Made;
	}

	template <typename T> static T* Register(UBFProjectData* Project, UObject* Outer)
	{
		T* Object = NewObject<T>(Outer);
		Project->RegisterCreatedObject(Object);
		return Object;
	}

	static UBFPolyLineData* AddPolyline(
		UBFProjectData* Project, UBFKeyPlanData* KeyPlan, UClass* RoleClass, bool bClosed, const std::vector<FVector2D>& Points)
	{
		UBFPolyLineData* Polyline = Register<UBFPolyLineData>(Project, KeyPlan);
		Polyline->SetIsClosed(bClosed);
		for (const FVector2D& Point : Points)
		{
			UBFNodeData* Node = Register<UBFNodeData>(Project, Polyline);
			Node->SetNodeCoords(Point);
			Polyline->AddNode(Node);
		}
		UBFPolylineRole* Role = NewObject<UBFPolylineRole>(Polyline, RoleClass);
		Project->RegisterCreatedObject(Role);
		Polyline->SetRoleComponent(Role);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	static UBFSpaceTypeData* AddSpaceType(UBFProjectData* Project, const std::string& Name, const FLinearColor& Color)
	{
		UBFSpaceTypeData* SpaceType = Register<UBFSpaceTypeData>(Project, Project->Library);
		SpaceType->Name = Name;
		SpaceType->Color = Color;
		Project->Library->ProjectSpaceTypes.emplace_back(SpaceType);
		return SpaceType;
	}

	static UBFSpaceData* AddSpace(UBFProjectData* Project, UBFKeyPlanData* KeyPlan, UBFSpaceTypeData* SpaceType, const std::vector<FVector2D>& Loop)
	{
		UBFSpaceData* Space = Register<UBFSpaceData>(Project, KeyPlan);
		Space->SpaceTypeData = SpaceType;
		FBFEdgeLoop EdgeLoop;
		EdgeLoop.Points = Loop;
		Space->EdgeLoops.push_back(EdgeLoop);
		Space->Area = static_cast<float>((Loop[1].X - Loop[0].X) * (Loop[2].Y - Loop[1].Y));
		KeyPlan->Spaces.emplace_back(Space);
		return Space;
	}
};
