/*
 * Works out how far the pooled instances of each level lie from the level's top and bottom, with
 * top offsets growing downwards. Run first sorts the instances into role groups, then goes through
 * phases whose order matters. Stacking the deck layers yields the topping depth of each region;
 * beams, platform walls, bracing and columns are hung under the deepest topping that covers them,
 * and connectors are placed from the offsets of what they join. The results go into the offset
 * maps of the level's data block, guarded by one lock for top and one for bottom offsets per
 * level.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingStructuralInstanceVerticalOffsetCalculator.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>

namespace
{
	using enum EBFStructuralRole;

	// The role groups, in the order the phases read them; a role belongs to its first group.
	const std::array<std::vector<EBFStructuralRole>, FBFBuildingStructuralInstanceVerticalOffsetCalculator::NumRoleGroups> RoleGroups = {{
		{NonStructuralTopping, StructuralTopping, PanelSplineMajorAxisConnector, PanelSplineMinorAxisConnector},
		{ColumnToColumnConnector, ColumnToFoundationConnector, ColumnToBeamConnector},
		{Column},
		{Wall, StructuralWall, FloorToContinuousWallConnector, FloorToPlatformWallConnector},
		{PrimaryBeam, SecondaryBeam},
		{Bracing},
		{BeamToBeamConnector, BeamToColumnConnector, BeamToColumnMidspanConnector, BeamToWallConnector, WallToFloorConnector,
			WallToFoundationConnector, ColumnToFloorConnector, WallToWallConnector},
	}};
	// The values index both RoleGroups and the lists in RoleGroupInstances, so they must keep the
	// order of the table above. A new group needs an entry in each and a larger NumRoleGroups.
	enum ERoleGroup : int32
	{
		Decks = 0,
		ColumnConnectors = 1,
		Columns = 2,
		Walls = 3,
		Beams = 4,
		Braces = 5,
		BeamConnectors = 6,
	};

	// The tolerance, in plan units, shared by the point searches, the deck cover test and the
	// connector fit.
	constexpr float Near = 1.0f;

	// Holds the lock until the end of the enclosing block, on early returns and breaks too. Blocks
	// are kept small around it so that a lock is released before a setter takes it again.
	struct FScopedLock
	{
		explicit FScopedLock(FCriticalSection& InLock) : Lock(InLock) { Lock.Lock(); }
		~FScopedLock() { Lock.Unlock(); }
		FCriticalSection& Lock;
	};

	bool IsBeam(const FBFProductInstance& Instance) { return Instance.Role == PrimaryBeam || Instance.Role == SecondaryBeam; }

	// Null for an instance whose variant is not in the pool. The three size helpers below turn
	// that into 0, so such an instance takes up no height instead of stopping the run.
	const FBFProductVariant* VariantOf(const FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance)
	{
		return Working.ProductPool.Variants.Find(Instance.VariantId);
	}

	float Thickness(const FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance)
	{
		const FBFProductVariant* Variant = VariantOf(Working, Instance);
		return Variant != nullptr ? Variant->Thickness : 0.0f;
	}

	float Depth(const FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance)
	{
		const FBFProductVariant* Variant = VariantOf(Working, Instance);
		return Variant != nullptr ? Variant->Depth : 0.0f;
	}

	float Length(const FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance)
	{
		const FBFProductVariant* Variant = VariantOf(Working, Instance);
		return Variant != nullptr ? Variant->Length : 0.0f;
	}

	std::vector<FVector2D> OwnerPoints(const FBFProductAssemblyIndex& Index, const FGuid& Owner)
	{
		const std::vector<FVector2D>* Points = Index.OutlinesByOwner.Find(Owner);
		return Points != nullptr ? *Points : std::vector<FVector2D>{};
	}

	FVector2D Plan(const FVector& Point) { return FVector2D(Point.X, Point.Y); }

	// The plan positions, worked out here rather than through the instance's cache: tasks of two
	// levels may look at one level's instances at once. Before the heights are set every logical
	// position lies at height 0, so these are the cached plan positions.
	std::vector<FVector2D> PlanPositions(const FBFProductInstance& Instance)
	{
		std::vector<FVector2D> Points;
		for (const FVector& Position : Instance.GetLogicalPositions())
		{
			Points.push_back(Plan(Position));
		}
		return Points;
	}

	// When several instances of the role were found, the order of the list decides.
	FBFProductInstance* FirstOfRole(const std::vector<FBFProductInstance*>& Found, EBFStructuralRole Role)
	{
		const auto It = std::find_if(Found.begin(), Found.end(), [Role](const FBFProductInstance* Instance) { return Instance->Role == Role; });
		return It != Found.end() ? *It : nullptr;
	}

	// Whether the beam carries the connector: the closest point of its first segment (midspan
	// connectors) or one of its positions lies within 1 unit of the connector's first position.
	bool FitsConnector(const FBFProductInstance& Beam, const FBFProductInstance& Connector)
	{
		if (Connector.GetLogicalPositions().empty())
		{
			return false;
		}
		if (Connector.Role == BeamToColumnMidspanConnector)
		{
			const std::vector<FVector2D> Line = PlanPositions(Beam);
			const std::vector<FVector2D> At = PlanPositions(Connector);
			if (Line.size() < 2 || At.empty())
			{
				return false;
			}
			const FVector2D Delta = Line[1] - Line[0];
			const double Squared = Delta.X * Delta.X + Delta.Y * Delta.Y;
			// T is the share of the segment at which the connector projects, held between 0 and 1
			// so that the closest point stays on the beam. For a beam from (0, 0) to (4000, 0) and
			// a connector at (1000, 0.5), T is 0.25 and the distance 0.5, which fits. A beam
			// without length uses its first position.
			const double T = Squared > 0.0 ? std::clamp(((At[0] - Line[0]).X * Delta.X + (At[0] - Line[0]).Y * Delta.Y) / Squared, 0.0, 1.0) : 0.0;
			const FVector2D Closest = Line[0] + Delta * T;
			return (Closest - At[0]).Size() <= Near;
		}
		// Unlike the midspan case, this distance includes the height, so it counts on the logical
		// positions still lying at one height.
		const FVector& At = Connector.GetLogicalPositions()[0];
		return std::any_of(Beam.GetLogicalPositions().begin(), Beam.GetLogicalPositions().end(),
			[&At](const FVector& Position) { return FVector::Dist(Position, At) <= Near; });
	}
}

// The groups are searched in table order and the first match wins. A role in no group gives -1,
// and GroupByRole then leaves the instance out of all later phases.
int32 FBFBuildingStructuralInstanceVerticalOffsetCalculator::RoleGroupOf(uint8 Role)
{
	for (int32 Group = 0; Group < NumRoleGroups; ++Group)
	{
		for (const EBFStructuralRole Member : RoleGroups[static_cast<std::size_t>(Group)])
		{
			if (static_cast<uint8>(Member) == Role)
			{
				return Group;
			}
		}
	}
	return -1;
}

// Starts from fresh groups, depths and locks, so nothing of an earlier run is left in them. The
// locks are held by pointer because a critical section cannot be moved when the vector grows.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::Run()
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const int32 NumLevels = static_cast<int32>(Working.FrameLevelData.size());
	RoleGroupInstances.assign(static_cast<std::size_t>(NumLevels), FRoleGroups{});
	ToppingDepthsByRegion.assign(static_cast<std::size_t>(NumLevels), TMap<FGuid, float>{});
	TopLocks.clear();
	BottomLocks.clear();
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		TopLocks.push_back(std::make_unique<FCriticalSection>());
		BottomLocks.push_back(std::make_unique<FCriticalSection>());
	}
	// Each phase touches only its own level but for the next level's bottom offsets in phase 6,
	// which go through the locks; under bf.Debug.RunParallelForInSequence the levels run in order.
	auto EachLevel = [NumLevels](auto&& Phase) { ParallelFor("ParallelFor Task", NumLevels, 1, Phase); };
	EachLevel([this](int32 Level) { GroupByRole(Level); });
	// Has to come before the phases that hang things: it fills the topping depths that
	// DeepestCoveringTopping reads. Beams in turn come before both connector phases, which read
	// the beams' top offsets.
	EachLevel([this](int32 Level) { StackDeckLayers(Level); });
	EachLevel([this](int32 Level) { HangBeams(Level); });
	EachLevel([this](int32 Level) { HangPlatformWalls(Level); });
	EachLevel([this](int32 Level) { HangBracing(Level); });
	EachLevel([this](int32 Level) { PlaceColumnConnectors(Level); });
	// The levels go one after another here because PlaceBeamConnectors spreads its own connectors
	// over parallel tasks.
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		PlaceBeamConnectors(Level);
	}
	// Comes last, as it may replace the column offsets that PlaceColumnConnectors set and
	// PlaceBeamConnectors reads for its notches. Moved earlier, it would change the notch heights.
	EachLevel([this](int32 Level) { TopColumns(Level); });
}

// A second value for the same id replaces the first, so the last phase to set an offset decides
// it. The lock is needed because adding an entry may reallocate the map under another task.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::SetTopOffset(int32 Level, const FGuid& Id, double Value)
{
	const FScopedLock Guard(*TopLocks[static_cast<std::size_t>(Level)]);
	Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)].TopOffsets.Add(Id, Value);
}

// The level need not be the caller's own: the task of the level below writes here for a column
// that stands on a beam, perhaps while this level's own task writes its foundation offsets.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::SetBottomOffset(int32 Level, const FGuid& Id, double Value)
{
	const FScopedLock Guard(*BottomLocks[static_cast<std::size_t>(Level)]);
	Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)].BottomOffsets.Add(Id, Value);
}

// Gives the greatest depth, measured from the level's top to the underside of the structural
// topping, among the regions that touch the points. Regions of depth 50 and 120 over the same beam
// give 120. A region without a recorded depth counts as 0 and can never be chosen, so no value
// means that no topping lies above. Callers then leave the offset alone or use a fallback.
std::optional<float> FBFBuildingStructuralInstanceVerticalOffsetCalculator::DeepestCoveringTopping(int32 Level, const std::vector<FVector2D>& Points) const
{
	const FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const TMap<FGuid, float>& Depths = ToppingDepthsByRegion[static_cast<std::size_t>(Level)];
	std::optional<float> Best;
	for (const FBFDeckRegionSnapshot& Region : Working.DeckRegionsByLevel[static_cast<std::size_t>(Level)])
	{
		const float* Found = Depths.Find(Region.DeckRegionId);
		const float Depth = Found != nullptr ? *Found : 0.0f;
		// The depth is compared first, which spares the polygon test for regions that could not
		// win. Only the first edge loop is tested; the others play no part.
		if (Depth > Best.value_or(0.0f) && !Region.EdgeLoops.empty()
			&& BFUtils2D::Intersects(FBFPolygonView(Region.EdgeLoops.front()), FBFPolygonView(Points), Near))
		{
			Best = Depth;
		}
	}
	return Best;
}

// Searches in two steps: the index returns candidates for a box of 1 unit around the point, and
// the exact test keeps those whose own positions come that near. The box alone could let in
// instances that merely pass close to it.
std::vector<FBFProductInstance*> FBFBuildingStructuralInstanceVerticalOffsetCalculator::FindInstancesAtPoint(
	const FBFInstanceConnectionIndex& Index, const FVector2D& Point)
{
	std::vector<FBFProductInstance*> Found;
	const std::vector<FVector2D> At = {Point};
	for (FBFProductInstance* Instance : Index.QueryInstances(FBox2D(Point - FVector2D(Near, Near), Point + FVector2D(Near, Near))))
	{
		const std::vector<FVector2D> Positions = PlanPositions(*Instance);
		if (BFUtils2D::Intersects(FBFPolygonView(At), FBFPolygonView(Positions), Near))
		{
			Found.push_back(Instance);
		}
	}
	return Found;
}

// Walks the ids in the pool's own order, which gives the groups, and so the later phases, the same
// order. The collected pointers are used until Run ends and must stay valid that long.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::GroupByRole(int32 Level)
{
	FBFProductInstancePool& Pool = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)].ProductInstances;
	FRoleGroups& Groups = RoleGroupInstances[static_cast<std::size_t>(Level)];
	for (const FGuid& Id : Pool.GetOrderedStructIds())
	{
		FBFProductInstance* Instance = Pool.Get(Id);
		const int32 Group = Instance != nullptr ? RoleGroupOf(static_cast<uint8>(Instance->Role)) : -1;
		if (Group >= 0)
		{
			Groups[static_cast<std::size_t>(Group)].push_back(Instance);
		}
	}
}

// The layers stack down from the level's top, topmost first; the region's linear instances sit at
// the depth where its structural topping starts, truncated to whole units.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::StackDeckLayers(int32 Level)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Level)];
	for (const auto& Entry : Block.DeckPanelInstancesByRegion)
	{
		const std::vector<std::vector<FBFProductInstance*>>& Layers = Entry.Value;
		// Running is the depth of the current layer's top. Take a non-structural topping of 20.5
		// over a structural one of 50: the layers start at 0 and 20.5, the panels beneath at 70.5.
		// ToppingDepth becomes 20, where the structural topping starts, while the depth recorded
		// for the region is 70.5, where it ends.
		float Running = 0.0f;
		int32 ToppingDepth = 0;
		for (std::size_t Layer = 0; Layer < Layers.size(); ++Layer)
		{
			// Skipping empty layers also protects the call to front() further down.
			if (Layers[Layer].empty())
			{
				continue;
			}
			// The layers are compared by content with the first and the last one, so a single
			// layer is both top and bottom of its stack.
			const bool bTop = Layers[Layer] == Layers.front();
			const bool bBottom = Layers[Layer] == Layers.back();
			float LayerThickness = 0.0f;
			for (FBFProductInstance* Instance : Layers[Layer])
			{
				SetTopOffset(Level, Instance->InstanceId, Running);
				if (Instance->Role == StructuralTopping)
				{
					ToppingDepth = static_cast<int32>(Running);
				}
				Instance->bTopOfStack = bTop;
				Instance->bBottomOfStack = bBottom;
				const float T = Thickness(Working, *Instance);
				if (Instance->Role == StructuralTopping)
				{
					// Wall connectors joined to the topping go to its underside, worked out with
					// this instance's own thickness and not the layer's largest. Other connected
					// instances are left alone.
					for (const FGuid& Connected : Instance->ConnectedInstanceIds)
					{
						const FBFProductInstance* Other = Block.ProductInstances.Get(Connected);
						if (Other != nullptr && (Other->Role == FloorToPlatformWallConnector || Other->Role == FloorToContinuousWallConnector))
						{
							SetTopOffset(Level, Connected, Running + T);
						}
					}
				}
				// The thickest instance sets the height of the whole layer, so panels of 175 and
				// 200 side by side push the next layer down by 200.
				LayerThickness = std::max(LayerThickness, T);
			}
			Running += LayerThickness;
			// The role of the layer's first instance stands for the layer. With several structural
			// toppings the later, deeper one replaces the depth recorded before. No lock is
			// needed, since each task writes only its own level's map.
			if (Layers[Layer].front()->Role == StructuralTopping)
			{
				ToppingDepthsByRegion[static_cast<std::size_t>(Level)].Add(Entry.Key, Running);
			}
		}
		if (const std::vector<FBFProductInstance*>* Linear = Block.DeckLinearInstancesByRegion.Find(Entry.Key))
		{
			for (const FBFProductInstance* Instance : *Linear)
			{
				// In a region without structural topping the depth is still 0, which puts the
				// linear instances at the level's top.
				SetTopOffset(Level, Instance->InstanceId, static_cast<double>(ToppingDepth));
			}
		}
	}
}

// A beam under no deck hangs as low as the level's lowest column top.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::HangBeams(int32 Level)
{
	FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)];
	const FRoleGroups& Groups = RoleGroupInstances[static_cast<std::size_t>(Level)];
	std::vector<const FBFProductInstance*> Waiting;
	for (const FBFProductInstance* Beam : Groups[Beams])
	{
		// The cover test uses the outline of the beam's owner, not the beam's own line. Beams that
		// no topping covers wait until the fallback depth is known.
		if (const std::optional<float> Depth = DeepestCoveringTopping(Level, OwnerPoints(Block.AssembliesByOwner, Beam->OwnerId)))
		{
			SetTopOffset(Level, Beam->InstanceId, *Depth);
		}
		else
		{
			Waiting.push_back(Beam);
		}
	}
	if (Waiting.empty())
	{
		return;
	}
	float Max = 0.0f;
	bool bAnyColumn = false;
	for (const FBFProductInstance* Column : Groups[Columns])
	{
		const float Offset = static_cast<float>(Block.GetTopOffset(Column->InstanceId));
		// The first column's offset replaces the starting 0, so negative offsets count too: -30
		// and -10 give -10, not 0. A level without columns gives 0.
		Max = bAnyColumn ? std::max(Max, Offset) : Offset;
		bAnyColumn = true;
	}
	for (const FBFProductInstance* Beam : Waiting)
	{
		SetTopOffset(Level, Beam->InstanceId, Max);
	}
}

void FBFBuildingStructuralInstanceVerticalOffsetCalculator::HangPlatformWalls(int32 Level)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const FBFKeyPlanDataBlock& Frames = Working.FrameLevelData[static_cast<std::size_t>(Level)];
	const FBFKeyPlanDataBlock& WallsBlock = Working.WallLevelData[static_cast<std::size_t>(Level)];
	for (const FBFProductInstance* Instance : RoleGroupInstances[static_cast<std::size_t>(Level)][Walls])
	{
		// The group also holds the floor-to-wall connectors. One with platform framing gets the
		// covering depth here in place of what StackDeckLayers gave it; anything framed otherwise
		// keeps its offset.
		if (Instance->FramingType != EBFFramingType::Platform)
		{
			continue;
		}
		// The owner may be known to the frame data or only to the wall data of the level; the
		// frame data is asked first.
		const FBFProductAssemblyIndex& Owners =
			Frames.AssembliesByOwner.HasAssembly(Instance->OwnerId) ? Frames.AssembliesByOwner : WallsBlock.AssembliesByOwner;
		if (const std::optional<float> Depth = DeepestCoveringTopping(Level, OwnerPoints(Owners, Instance->OwnerId)))
		{
			SetTopOffset(Level, Instance->InstanceId, *Depth);
		}
	}
}

// Bracing has no fallback as beams have: without a covering topping its offset stays as it was.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::HangBracing(int32 Level)
{
	const FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)];
	for (const FBFProductInstance* Brace : RoleGroupInstances[static_cast<std::size_t>(Level)][Braces])
	{
		if (const std::optional<float> Depth = DeepestCoveringTopping(Level, OwnerPoints(Block.AssembliesByOwner, Brace->OwnerId)))
		{
			SetTopOffset(Level, Brace->InstanceId, *Depth);
		}
	}
}

void FBFBuildingStructuralInstanceVerticalOffsetCalculator::PlaceColumnConnectors(int32 Level)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Level)];
	const bool bHasNext = static_cast<std::size_t>(Level + 1) < Working.FrameLevelData.size();
	for (const FBFProductInstance* Connector : RoleGroupInstances[static_cast<std::size_t>(Level)][ColumnConnectors])
	{
		if (Connector->PhysicalPositions.empty())
		{
			continue;
		}
		const float Len = Length(Working, *Connector);
		const FVector2D At = Plan(Connector->PhysicalPositions[0]);
		switch (Connector->Role)
		{
		case ColumnToColumnConnector:
			// The connector's length becomes the top offset of both the connector and the column
			// found at its point, so with a length of 300 the column stops 300 under the level's
			// top.
			SetTopOffset(Level, Connector->InstanceId, Len);
			if (const FBFProductInstance* Below = FirstOfRole(FindInstancesAtPoint(Block.ElementIndex, At), Column))
			{
				SetTopOffset(Level, Below->InstanceId, Len);
			}
			break;
		case ColumnToBeamConnector:
		{
			// This connector carries a column of the next level, so on the last level there is
			// nothing to place.
			if (!bHasNext)
			{
				break;
			}
			const std::vector<FBFProductInstance*> Here = FindInstancesAtPoint(Block.ElementIndex, At);
			const auto Beam = std::find_if(Here.begin(), Here.end(), [](const FBFProductInstance* Instance) { return IsBeam(*Instance); });
			const FBFProductInstance* Above =
				FirstOfRole(FindInstancesAtPoint(Working.FrameLevelData[static_cast<std::size_t>(Level + 1)].ElementIndex, At), Column);
			if (Beam == Here.end() || Above == nullptr)
			{
				break;
			}
			double U = 0.0;
			{
				const FScopedLock Guard(*TopLocks[static_cast<std::size_t>(Level)]);
				// FindOrAdd inserts 0 for a beam without an offset, so even this read changes the
				// map and needs the lock. The inner block frees it before SetTopOffset takes it
				// again.
				U = Block.TopOffsets.FindOrAdd((*Beam)->InstanceId, 0.0);
			}
			SetTopOffset(Level, Connector->InstanceId, U);
			// The connector stands on the beam's top. With a beam top 70 under the level's top and
			// a connector length of 100, its upper end is 30 above that level, and the column
			// above starts 30 higher.
			SetBottomOffset(Level + 1, Above->InstanceId, static_cast<double>(Len) - U);
			break;
		}
		case ColumnToFoundationConnector:
			SetBottomOffset(Level, Connector->InstanceId, Len);
			// The column on the foundation is raised by the connector's length, as its bottom
			// begins where the connector ends.
			if (const FBFProductInstance* Standing = FirstOfRole(FindInstancesAtPoint(Block.ElementIndex, At), Column))
			{
				SetBottomOffset(Level, Standing->InstanceId, Len);
			}
			break;
		default:
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			break;
		}
	}
}

// The connectors of one level run in parallel, sharing the level's two locks.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::PlaceBeamConnectors(int32 Level)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Level)];
	const std::vector<FBFProductInstance*>& Connectors = RoleGroupInstances[static_cast<std::size_t>(Level)][BeamConnectors];
	ParallelFor("ParallelFor Task", static_cast<int32>(Connectors.size()), 1,
		[&](int32 Index)
		{
			FBFProductInstance& Connector = *Connectors[static_cast<std::size_t>(Index)];
			const uint8 Role = static_cast<uint8>(Connector.Role);
			// Both range checks depend on the order of the role enum: roles from
			// BeamToColumnConnector to BeamToWallConnector are placed, later ones up to
			// WallToWallConnector are passed over, and anything outside is reported. Reordering
			// the enum would change which connectors get an offset.
			if (Role < static_cast<uint8>(BeamToColumnConnector) || Role > static_cast<uint8>(WallToWallConnector))
			{
				BF_REPORT_UNEXPECTED_CODE_ENTRY();
				return;
			}
			if (Role > static_cast<uint8>(BeamToWallConnector))
			{
				return;
			}
			FBFProductInstance* Beam = nullptr;
			for (const FGuid& Id : Connector.ConnectedInstanceIds)
			{
				FBFProductInstance* Candidate = Block.ProductInstances.Get(Id);
				// A connector may list several beams; the first that touches it serves as its
				// reference. If none does, the connector is left unchanged.
				if (Candidate != nullptr && IsBeam(*Candidate) && FitsConnector(*Candidate, Connector))
				{
					Beam = Candidate;
					break;
				}
			}
			if (Beam == nullptr)
			{
				return;
			}
			const float D = Depth(Working, *Beam);
			float TopC = 0.0f;
			float BeamTop = 0.0f;
			{
				// The reads and the write share one lock because other connectors of the level add
				// to the same map meanwhile. The map is written directly here, as the lock is
				// already held.
				const FScopedLock Guard(*TopLocks[static_cast<std::size_t>(Level)]);
				BeamTop = static_cast<float>(Block.GetTopOffset(Beam->InstanceId));
				// The connector is centred on the beam's depth: a beam top at 70 and a depth of
				// 400 give 270.
				TopC = static_cast<float>(static_cast<double>(D) * 0.5 + Block.GetTopOffset(Beam->InstanceId));
				Block.TopOffsets.Add(Connector.InstanceId, TopC);
			}
			if (Connector.NotchType.Value == static_cast<uint32>(EBFNotchType::Unnotched))
			{
				return;
			}
			// G is the top offset of the first connected column and stays 0, the level's top, when
			// there is none.
			float G = 0.0f;
			for (const FGuid& Id : Connector.ConnectedInstanceIds)
			{
				const FBFProductInstance* Candidate = Id != Beam->InstanceId ? Block.ProductInstances.Get(Id) : nullptr;
				if (Candidate != nullptr && Candidate->Role == Column)
				{
					const FScopedLock Guard(*TopLocks[static_cast<std::size_t>(Level)]);
					G = static_cast<float>(Block.GetTopOffset(Id));
					break;
				}
			}
			// The notch spans from the column's top down to the beam's underside. With BeamTop 70,
			// D 400 and G 50, Bot is 470 and the notch height 420. The notch's middle lies at 260
			// while the connector's offset is 270, so the display offset rises by 270 - 235 - 25 =
			// 10. Each task changes only its own connector, hence no lock.
			const float Bot = BeamTop + D;
			Connector.NotchHeight = Bot - G;
			Connector.DisplayOffset.Z += static_cast<double>(TopC - Bot * 0.5f - G * 0.5f);
		});
}

// A column that goes on upwards into a column or structural wall of the next level keeps its
// offset; any other column stops under the deepest deck over it.
void FBFBuildingStructuralInstanceVerticalOffsetCalculator::TopColumns(int32 Level)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const bool bHasNext = static_cast<std::size_t>(Level + 1) < Working.FrameLevelData.size();
	for (FBFProductInstance* Instance : RoleGroupInstances[static_cast<std::size_t>(Level)][Columns])
	{
		const std::vector<FVector2D> Points = PlanPositions(*Instance);
		if (Points.empty())
		{
			continue;
		}
		if (bHasNext)
		{
			// Only the column's first plan position is looked up on the next level, among
			// instances that end there as well as those that pass through.
			const std::shared_ptr<FBFConnectionPointNode> Node =
				Working.FrameLevelData[static_cast<std::size_t>(Level + 1)].ElementIndex.FindPointNode(Points[0]);
			auto Continues = [](const std::vector<FBFProductInstance*>& Members)
			{
				return std::any_of(Members.begin(), Members.end(),
					[](const FBFProductInstance* Member) { return Member->Role == StructuralWall || Member->Role == Column; });
			};
			if (Node && (Continues(Node->EndInstances) || Continues(Node->PassingInstances)))
			{
				// Keeping the offset matters here: PlaceColumnConnectors may have shortened this
				// column to make room for a connector, and the topping depth would overwrite that.
				continue;
			}
		}
		// Uses the column's own positions, where beams and bracing use their owner's outline.
		// Without a topping above, the offset is not touched.
		if (const std::optional<float> Depth = DeepestCoveringTopping(Level, Points))
		{
			SetTopOffset(Level, Instance->InstanceId, *Depth);
		}
	}
}
