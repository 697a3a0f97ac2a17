// For the gravity benchmarks: a 10-level office on one key plan, its floor a grid of 3 m frame
// bays (columns, beams, purlins and their connectors), in bands of ten bay rows each with a
// corridor of two continuous structural walls along its fifth and seventh bay lines and platform
// partitions every 6 m across the bays between corridor and band edge, stopping 10 short of the
// band's edges; a deck boundary on each band's outline with one structural topping, and the
// building envelope around all. Published frames, walls and products, ready for a gravity run.
#pragma once

#include "bench/Source/Brackenfold/Structure/CorridorGridBuilding.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace OfficeFloorBench
{
	using namespace CorridorGridBench;

	// Lengths are in centimetres, so this is the 3 m bay.
	constexpr double BaySize = 300.0;
	// The corridor walls stand at fixed offsets of 4 and 6 bays from a band's bottom, so this has
	// to stay above 6 for them to lie inside the band.
	constexpr int32 RowsPerBand = 10;
	constexpr double PartitionGap = 10.0;

	// The constructor does all the work, from drawing the lines to running the pipelines, and the
	// public methods only read the result. The class has no destructor and deletes none of the
	// objects its raw pointers name.
	class FOfficeBuilding
	{
	public:
		FOfficeBuilding(int32 InBaysX, int32 InBaysY)
			: Project(GetBenchProject().Project)
			, BaysX(InBaysX)
			, BaysY(InBaysY)
		{
			// One action and one broker batch, as the program builds a plan from a page's edit.
			auto Action = std::make_unique<FBFEventContext>("Building the benchmark plan");
			// Both scopes are held by pointer so that they can be ended in the middle of the
			// constructor, before the first pipeline runs.
			auto Batch = std::make_unique<FBFChangeBrokerBatchScope>(Project->GetChangeBroker());
			Building = NewObject<UBFBuildingData>(Project);
			Project->BuildingDesigns.emplace_back(Building);
			Project->RegisterCreatedObject(Building);
			// Has to be set before the first line is drawn, because AddLine creates every polyline
			// on this member.
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Office " + std::to_string(BaysX) + " x " + std::to_string(BaysY));
			Building->AddKeyPlan(KeyPlan);

			const double Width = BaySize * BaysX;
			const double Depth = BaySize * BaysY;
			for (int32 Column = 0; Column < BaysX; ++Column)
			{
				for (int32 Row = 0; Row < BaysY; ++Row)
				{
					// Each bay is a closed polyline of its own, so neighbours both draw their
					// common edge; 17 x 10 bays make 170 polylines.
					AddBay(FVector2D(BaySize * Column, BaySize * Row));
				}
			}
			for (int32 BandRow = 0; BandRow < BaysY; BandRow += RowsPerBand)
			{
				// The last band takes the rows that are left: 32 rows give bands of 10, 10, 10 and
				// 2.
				const int32 Rows = std::min(RowsPerBand, BaysY - BandRow);
				const double Bottom = BaySize * BandRow;
				const double Top = BaySize * (BandRow + Rows);
				AddLine(UBFDeckBoundaryPolylineRole::StaticClass(), true, {{0, Bottom}, {Width, Bottom}, {Width, Top}, {0, Top}});
				// A band cut short gets its bays and deck boundary but no corridor, whose walls at
				// 4 and 6 bays could fall outside it.
				if (Rows < RowsPerBand)
				{
					continue;
				}
				// In the first band the walls lie at 1200 and 1800, in the second, which starts at
				// 3000, at 4200 and 4800.
				const double CorridorSouth = Bottom + 4 * BaySize;
				const double CorridorNorth = Bottom + 6 * BaySize;
				AddCorridorWall(CorridorSouth, Width);
				AddCorridorWall(CorridorNorth, Width);
				// Starting half a bay in and stepping two bays keeps the partitions in the middle
				// of a bay, off the column lines. A width of 5100 gives X = 150, 750 and so on to
				// 4950: nine positions, with two partitions at each.
				for (double X = BaySize / 2.0; X < Width; X += 2.0 * BaySize)
				{
					AddPartition({X, Bottom + PartitionGap}, {X, CorridorSouth});
					AddPartition({X, CorridorNorth}, {X, Top - PartitionGap});
				}
			}
			// Drawn 100 outside the bays on every side, so that it encloses the deck boundaries
			// rather than sharing their edges.
			AddLine(UBFBoundaryPolylineRole::StaticClass(), true,
				{{-100, -100}, {Width + 100, -100}, {Width + 100, Depth + 100}, {-100, Depth + 100}});
			for (int32 Index = 0; Index < NumLevels; ++Index)
			{
				// Every level refers to the same key plan, so the lines are drawn once however
				// many levels there are.
				UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level " + std::to_string(Index));
				Building->AddLevel(Level);
				Level->SetOverriddenLevelHeight(300.0f);
			}
			// Ended in the reverse of the order they were opened, so the batch closes while its
			// action is still open.
			Batch.reset();
			Action.reset();
			RunOut();
			// Runs before the other pipelines because the loop below needs the key plan's deck
			// regions to give them their assembly.
			FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			RunOut();
			for (UBFDeckRegion* Region : KeyPlan->DeckRegions)
			{
				Region->Assembly = DeckAssembly();
			}
			FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Run(Project);
			RunOut();
			// The products come last, after the frames and walls of the key plan, and are made for
			// the building as a whole.
			Products = FBFStructuralProductsPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
			Products->Run(Project);
			RunOut();
		}

		int32 NumBays() const { return BaysX * BaysY; }

		int64 InstanceCount() const
		{
			int64 Count = 0;
			for (UBFLevelData* Level : Building->GetLevels())
			{
				// A level without a calculated structural plan counts as 0. The sum is taken
				// afresh on each call, so it follows later runs.
				Count += Level->CalculatedStructuralPlan != nullptr
					? static_cast<int64>(Level->CalculatedStructuralPlan->Instances.GetOrderedStructIds().size())
					: 0;
			}
			return Count;
		}

		UBFProjectData* Project = nullptr;
		UBFBuildingData* Building = nullptr;
		UBFKeyPlanData* KeyPlan = nullptr;
		std::shared_ptr<FBFStructuralProductsPipeline> Products;

	private:
		// Uses the points as given; callers pass a closed outline by its four corners, without
		// repeating the first.
		UBFPolyLineData* AddLine(UClass* Role, bool bClosed, std::vector<FVector2D> Points)
		{
			UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, bClosed, Points);
			KeyPlan->KeyplanItems.Add(Line);
			return Line;
		}

		// Returns a reference into the line's own role component, so callers change the assembly
		// in place. Only for lines made with the structural bay role: the cast gives null for
		// another role, and its result is used unchecked.
		static FBFProductAssembly& AssemblyOf(UBFPolyLineData* Line)
		{
			return Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent())->GetAssembly();
		}

		static FBFProductAssembly DeckAssembly()
		{
			FBFProductAssembly Assembly;
			// A fixed id, so all the deck regions carry the same assembly id although each gets
			// its own copy.
			Assembly.AssemblyId = FGuid(0xBE7C0103u, 1u, 3u, 4u);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::DeckAssembly);
			Assembly.Products = {MakePrecursor(EBFStructuralRole::StructuralTopping, ToppingNumber),
				MakePrecursor(EBFStructuralRole::PanelSplineMajorAxisConnector, 14),
				MakePrecursor(EBFStructuralRole::PanelSplineMinorAxisConnector, 15)};
			return Assembly;
		}

		void AddBay(const FVector2D& At)
		{
			UBFPolyLineData* Bay = AddLine(UBFStructuralBayPolylineRole::StaticClass(), true,
				{At, At + FVector2D(BaySize, 0), At + FVector2D(BaySize, BaySize), At + FVector2D(0, BaySize)});
			// Bays have priority 5 and corridor walls 7; partitions keep the default they were
			// created with.
			Bay->SetPriority(5);
			FBFProductAssembly& Assembly = AssemblyOf(Bay);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::FrameAssembly);
			Assembly.bIsGravityStructure = true;
			// Apart from ToppingNumber, the numbers passed to MakePrecursor differ for each
			// product in this class: 2 to 9 here, 1, 10 and 11 in the corridor walls, 12 in the
			// partitions, 14 and 15 in the deck. A new product needs one not yet taken.
			Assembly.Products = {MakePrecursor(EBFStructuralRole::Column, 2), MakePrecursor(EBFStructuralRole::PrimaryBeam, 3),
				MakePrecursor(EBFStructuralRole::SecondaryBeam, 4), MakePrecursor(EBFStructuralRole::BeamToColumnConnector, 5),
				MakePrecursor(EBFStructuralRole::BeamToBeamConnector, 6), MakePrecursor(EBFStructuralRole::BeamToWallConnector, 7),
				MakePrecursor(EBFStructuralRole::ColumnToColumnConnector, 8),
				MakePrecursor(EBFStructuralRole::ColumnToFoundationConnector, 9)};
			Assembly.NumPurlins = 1;
		}

		void AddCorridorWall(double Y, double Width)
		{
			UBFPolyLineData* Wall = AddLine(UBFStructuralBayPolylineRole::StaticClass(), false, {{0, Y}, {Width, Y}});
			Wall->SetPriority(7);
			FBFProductAssembly& Assembly = AssemblyOf(Wall);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
			Assembly.bIsGravityStructure = true;
			Assembly.bIsProgramPartition = true;
			Assembly.FramingType = EBFFramingType::Continuous;
			const FBFStructuralProductPrecursor Layer = MakePrecursor(EBFStructuralRole::StructuralWall, 1, EBFFramingType::Continuous);
			// The same layer is listed twice, which gives the wall two equal structural layers.
			Assembly.Products = {Layer, Layer, MakePrecursor(EBFStructuralRole::WallToFoundationConnector, 10),
				MakePrecursor(EBFStructuralRole::WallToWallConnector, 11)};
		}

		void AddPartition(const FVector2D& From, const FVector2D& To)
		{
			UBFPolyLineData* Partition = AddLine(UBFStructuralBayPolylineRole::StaticClass(), false, {From, To});
			// Unlike bays and corridor walls, a partition is not marked as gravity structure, and
			// it has a single product with no connectors.
			FBFProductAssembly& Assembly = AssemblyOf(Partition);
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
			Assembly.bIsProgramPartition = true;
			Assembly.Products = {MakePrecursor(EBFStructuralRole::Wall, 12, EBFFramingType::Platform)};
		}

		int32 BaysX = 0;
		int32 BaysY = 0;
	};

	// Built once per size for all runs.
	inline FOfficeBuilding& GetOffice(int32 BaysX, int32 BaysY)
	{
		// Kept to the end of the process, past the benchmarks' own teardown.
		static auto* const Offices = new std::map<std::pair<int32, int32>, FOfficeBuilding*>();
		// The lookup inserts a null entry for a new size, and the reference lets the assignment
		// below fill that entry. The key is ordered: 17 x 10 and 10 x 17 are two offices.
		FOfficeBuilding*& Office = (*Offices)[{BaysX, BaysY}];
		if (Office == nullptr)
		{
			Office = new FOfficeBuilding(BaysX, BaysY);
		}
		return *Office;
	}
}
