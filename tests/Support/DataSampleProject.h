// Data projects for the tests and benchmarks of the shared-document writers, built straight into a
// data owner's project without bindings: every object registered under an id numbered from a seed,
// so that what the writers make is the same in every run.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFCurrentSelection.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"

#include <string>
#include <vector>

namespace BFDataSample
{
	// The defaults make 5 * 20 * 200 = 20000 polylines. Each is a square of four nodes with a
	// role, so about 120000 registered objects.
	struct FProjectSize
	{
		int32 Buildings = 5;
		int32 LevelsPerBuilding = 20;
		int32 PolylinesPerKeyPlan = 200;
	};

	// Hands out ids 00000001-..., one number after the other.
	class FIds
	{
	public:
		explicit FIds(uint32 InSeed = 1) : Next(InSeed) {}
		// The running number fills the last of the four words and the first stays fixed, so seed 1
		// gives (0x0B0F0000, 0, 0, 1), then the same with 2. The fixed word keeps an id from being
		// all zero even with seed 0.
		FGuid Take() { return FGuid(0x0B0F0000u, 0u, 0u, Next++); }

	private:
		uint32 Next;
	};

	// Every id comes from one counter, so the order of calls decides which object gets which
	// number. An extra Make, or two swapped calls, shifts all later ids and with them whatever the
	// writers produce.
	class FBuilder
	{
	public:
		explicit FBuilder(UBFProjectData& InProject) : Project(InProject) {}

		template <typename T>
		T* Make(UObject* Outer)
		{
			T* Object = NewObject<T>(Outer);
			// The id is set before registering, because the project files the object under the id
			// it has at that moment.
			Object->SetObjectId(Ids.Take());
			Project.RegisterCreatedObject(Object);
			return Object;
		}

		UBFPolyLineData* MakePolyline(UObject* Outer, UClass* RoleClass, const std::vector<FVector2D>& Points, bool bClosed, int32 Priority)
		{
			UBFPolyLineData* Polyline = Make<UBFPolyLineData>(Outer);
			// The role's class is known only at run time, so this repeats the steps of Make by
			// hand. The ids go to the polyline, then the role, then the nodes in point order: six
			// for a square.
			UBFPolylineRole* Role = NewObject<UBFPolylineRole>(Polyline, RoleClass);
			Role->SetObjectId(Ids.Take());
			Project.RegisterCreatedObject(Role);
			Polyline->SetRoleComponent(Role);
			Polyline->SetIsClosed(bClosed);
			Polyline->SetPriority(Priority);
			for (const FVector2D& Point : Points)
			{
				UBFNodeData* Node = Make<UBFNodeData>(Polyline);
				Node->SetNodeCoords(Point);
				Polyline->AddNode(Node);
			}
			return Polyline;
		}

		static std::vector<FVector2D> Square(double X, double Y, double Side)
		{
			// Four corners without repeating the first. The closing edge comes from the polyline's
			// closed flag.
			return {FVector2D(X, Y), FVector2D(X + Side, Y), FVector2D(X + Side, Y + Side), FVector2D(X, Y + Side)};
		}

		// App state with visibility owner and current selection, a site with a perimeter, one
		// design option with its canvas.
		void MakeFrame()
		{
			// An app state the project already has is kept and only given a new id. Call MakeFrame
			// once for a project, since every call appends another site and design option.
			UBFAppState* AppState = Project.AppState;
			if (AppState == nullptr)
			{
				AppState = NewObject<UBFAppState>(&Project);
				Project.AppState = AppState;
			}
			AppState->SetObjectId(Ids.Take());
			Project.SetObjectId(Ids.Take());
			AppState->VisibilityStateOwner = Make<UBFVisibilityStateOwner>(AppState);
			AppState->CurrentSelection = Make<UBFCurrentSelection>(AppState);
			// The error list is a plain member and not a registered object, yet it uses up a
			// number too.
			AppState->ErrorList.Id = Ids.Take();
			UBFSiteData* Site = Make<UBFSiteData>(&Project);
			// The fraction is exactly 503/1024, so the side has no rounding in either float or
			// double, and a change of precision on the way would not hide behind it.
			Site->PerimeterData = MakePolyline(Site, UBFSitePolylineRole::StaticClass(), Square(0.0, 0.0, 6361.4912109375), true, 0);
			Project.SitesData.emplace_back(Site);
			UBFTopLevelDesignOptionData* Option = Make<UBFTopLevelDesignOptionData>(&Project);
			Option->OptionName = "Option A";
			Option->Canvas = Make<UBFDesignCanvas>(Option);
			// The option points at the site made above, which belongs to the project and not to
			// the option.
			Option->SiteData = Site;
			Project.DesignOptions.emplace_back(Option);
		}

		UBFBuildingData* MakeBuilding(const std::string& Name)
		{
			UBFBuildingData* Building = Make<UBFBuildingData>(&Project);
			Building->BuildingDescription = Name;
			Building->CalculatedData = Make<UBFCalculatedBuildingData>(Building);
			// A constant instead of the clock, so that the output is the same in every run.
			Building->CreationTime = 1766100000;
			Project.BuildingDesigns.emplace_back(Building);
			return Building;
		}

		UBFKeyPlanData* MakeKeyPlan(UBFBuildingData* Building, const std::string& Name, int32 NumPolylines)
		{
			UBFKeyPlanData* KeyPlan = Make<UBFKeyPlanData>(Building);
			KeyPlan->Name = Name;
			KeyPlan->CreationTime = 1766100000;
			for (int32 Index = 0; Index < NumPolylines; ++Index)
			{
				// Squares of side 90 stand 100 apart, so they never touch, and each has its index
				// as priority: index 2 covers x from 200 to 290 with priority 2.
				KeyPlan->KeyplanItems.Add(
					MakePolyline(KeyPlan, UBFSpatialPolylineRole::StaticClass(), Square(Index * 100.0, 0.0, 90.0), true, Index));
			}
			Building->AddKeyPlan(KeyPlan);
			return KeyPlan;
		}

		UBFLevelData* MakeLevel(UBFBuildingData* Building, const std::string& Name, UBFKeyPlanData* KeyPlan)
		{
			UBFLevelData* Level = Make<UBFLevelData>(Building);
			Level->LevelName = Name;
			// Only a reference: the key plan's outer is the building, so several levels may be
			// given the same one.
			Level->KeyPlan = KeyPlan;
			Building->AddLevel(Level);
			return Level;
		}

		// A bay of three nodes with an assembly of two precursors.
		UBFPolyLineData* AddBay(UBFKeyPlanData* KeyPlan)
		{
			UBFPolyLineData* Bay = MakePolyline(
				KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), {FVector2D(0.0, 0.0), FVector2D(600.0, 0.0), FVector2D(600.0, 400.0)}, false, 7);
			// The cast needs no null check, as the role was created with exactly this class in the
			// call before.
			auto* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
			Role->ColumnOrientationIndex = 1;
			Role->BayHeading = FVector2D(1.0, 0.0);
			// Taken by reference, so the values below land in the role itself and not in a copy.
			FBFProductAssembly& Assembly = Role->GetAssembly();
			Assembly.InstanceId = Ids.Take();
			Assembly.AssemblyId = Ids.Take();
			Assembly.NumPurlins = 2;
			Assembly.bIsGravityStructure = true;
			Assembly.FramingType = EBFFramingType::Continuous;
			for (int32 Index = 0; Index < 2; ++Index)
			{
				FBFStructuralProductPrecursor Precursor;
				Precursor.ProductId = Ids.Take();
				Precursor.DefaultVariant = Ids.Take();
				// The precursors name the bay as their owner, so the bay must have its id by now;
				// MakePolyline has set it.
				Precursor.OwnerId = Bay->GetObjectId();
				Precursor.PrecursorIndex = Index;
				Precursor.Role = Index == 0 ? EBFStructuralRole::Column : EBFStructuralRole::PrimaryBeam;
				Assembly.Products.push_back(Precursor);
			}
			KeyPlan->KeyplanItems.Add(Bay);
			return Bay;
		}

		FBFProductInstance MakeInstance(const UBFLevelData& Level, EBFStructuralRole Role)
		{
			FBFProductInstance Instance;
			Instance.InstanceId = Ids.Take();
			Instance.ProductId = Ids.Take();
			Instance.VariantId = Ids.Take();
			// The product, variant, owner and swap group ids are fresh numbers that match no
			// registered object. Only the level id leads to a real one. An instance uses five ids
			// in all.
			Instance.OwnerId = Ids.Take();
			Instance.LevelId = Level.GetObjectId();
			Instance.SwapGroupId = Ids.Take();
			Instance.Role = Role;
			Instance.PrecursorIndex = 0;
			Instance.SetLogicalPositions({FVector(0.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0)});
			return Instance;
		}

		void AddInstances(UBFLevelData* Level, int32 Count)
		{
			// Each call makes a new plan and replaces the level's previous one. A count of zero
			// still leaves an empty plan behind.
			Level->CalculatedStructuralPlan = Make<UBFCalculatedStructuralPlan>(Level);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Level->CalculatedStructuralPlan->Instances.Add(MakeInstance(*Level, Index % 2 == 0 ? EBFStructuralRole::Column : EBFStructuralRole::PrimaryBeam));
			}
		}

		UBFProjectData& Project;
		// Starts at 1 for every builder, so two builders on one project would hand out the same
		// ids twice. Build a project through one builder, or give the second a seed beyond the
		// first one's last number.
		FIds Ids;
	};

	// The scripted project: a site; one building of three levels whose first and third share a key
	// plan holding a space and a bay with an assembly; product instances on the first level.
	inline void MakeScriptedProject(UBFProjectData& Project)
	{
		FBuilder Build(Project);
		// The frame must come first to keep the numbering: it uses 14 ids, so the building below
		// gets number 15.
		Build.MakeFrame();
		UBFBuildingData* Building = Build.MakeBuilding("Tower");
		UBFKeyPlanData* Shared = Build.MakeKeyPlan(Building, "Typical", 1);
		Build.AddBay(Shared);
		UBFKeyPlanData* Ground = Build.MakeKeyPlan(Building, "Ground", 1);
		UBFLevelData* First = Build.MakeLevel(Building, "Level 1", Shared);
		Build.MakeLevel(Building, "Level 2", Ground);
		Build.MakeLevel(Building, "Level 3", Shared);
		Build.AddInstances(First, 2);
	}

	// Buildings × levels, each level with a key plan of its own holding the polylines.
	inline void MakeSizedProject(UBFProjectData& Project, const FProjectSize& Size)
	{
		FBuilder Build(Project);
		Build.MakeFrame();
		for (int32 BuildingIndex = 0; BuildingIndex < Size.Buildings; ++BuildingIndex)
		{
			UBFBuildingData* Building = Build.MakeBuilding("Building " + std::to_string(BuildingIndex));
			for (int32 LevelIndex = 0; LevelIndex < Size.LevelsPerBuilding; ++LevelIndex)
			{
				// The key plan is made before its level, which needs the pointer. A level with its
				// plan takes 2 + 6 * polylines ids, 1202 at the default size.
				UBFKeyPlanData* KeyPlan = Build.MakeKeyPlan(Building, "Plan " + std::to_string(LevelIndex), Size.PolylinesPerKeyPlan);
				Build.MakeLevel(Building, "Level " + std::to_string(LevelIndex), KeyPlan);
			}
		}
	}
}
