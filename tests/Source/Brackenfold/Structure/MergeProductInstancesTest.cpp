// Merging a run's instances into each level's previous pool: unchanged instances keep their
// place, the added, changed and removed ids are listed in that order; overrides lost right after a
// load; and, with connection highlighting, the connections shown and which instances gained or
// lost some since the previous run.
#include "ProductsDataFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFMergeProductInstancesStage.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// Instances named by number: the id, and the owner unless given.
	FBFProductInstance Named(uint32 Number, double X = 0.0, uint32 Owner = 0)
	{
		FBFProductInstance Instance = Described(Owner == 0 ? 500 + Number : Owner, 1, EBFStructuralRole::Column, 0);
		Instance.InstanceId = Id(Number);
		Instance.SetLogicalPositions({FVector(X, 0, 0)});
		Instance.PhysicalPositions = {FVector(X, 0, 0)};
		return Instance;
	}

	struct FMergeFigure
	{
		explicit FMergeFigure(int32 NumLevels)
			: Data(MakeProductsData(NumLevels))
		{
			Working().PreviousInstancePools.resize(static_cast<std::size_t>(NumLevels));
		}

		FBFStructuralProductsWorkingData& Working() { return *Data->GetWorkingData(); }
		FBFProductInstancePool& New(int32 Level) { return Working().FrameLevelData[static_cast<std::size_t>(Level)].ProductInstances; }
		FBFProductInstancePool& Previous(int32 Level) { return Working().PreviousInstancePools[static_cast<std::size_t>(Level)]; }
		FBFLevelProductUpdate& Update(int32 Level) { return Working().LevelProductUpdates[static_cast<std::size_t>(Level)]; }

		void Run()
		{
			FBFMergeProductInstancesStage Stage(Data.get());
			Stage.Execute(nullptr);
		}

		// The stage asks for connection highlighting; the defaults unless a test picks others.
		FBFScopedFeatureFlags Flags;
		std::unique_ptr<FBFStructuralProductsPipelineData> Data;
	};

	std::vector<FGuid> Ids(std::initializer_list<uint32> Numbers)
	{
		std::vector<FGuid> Made;
		for (const uint32 Number : Numbers)
		{
			Made.push_back(Id(Number));
		}
		return Made;
	}

	enum : uint32
	{
		A = 1,
		B,
		C,
		D,
	};
}

TEST(MergeProductInstances, UnchangedInstancesKeepTheirPlaceAndNewOnesFollow)
{
	FMergeFigure Figure(2);
	// Level 0: [A, B, C] becomes [C', D, A], C' moved.
	for (const uint32 Number : {A, B, C})
	{
		Figure.Previous(0).Add(Named(Number, Number));
	}
	Figure.New(0).Add(Named(C, 30.0));
	Figure.New(0).Add(Named(D, D));
	Figure.New(0).Add(Named(A, A));
	Figure.New(0).AddExternalProductInstanceReference(Id(77), Id(901));
	// Level 1: the same instances in a new order and with new pool addresses.
	for (const uint32 Number : {A, B})
	{
		Figure.Previous(1).Add(Named(Number, Number));
	}
	for (const uint32 Number : {B, A})
	{
		Figure.New(1).Add(Named(Number, Number));
	}
	Figure.Run();

	ASSERT_EQ(Figure.Working().LevelProductUpdates.size(), 2u);
	const FBFProductInstancePool& Merged = Figure.Update(0).Instances;
	EXPECT_EQ(Merged.GetOrderedStructIds(), Ids({A, C, D}));
	EXPECT_EQ(Figure.Update(0).ChangedInstanceIds, Ids({D, C, B})) << "added, then changed, then removed";
	ASSERT_NE(Merged.Get(Id(C)), nullptr);
	EXPECT_EQ(Merged.Get(Id(C))->PhysicalPositions[0].X, 30.0) << "the changed instance is the new one";
	EXPECT_EQ(Merged.GetExternalProductInstanceReferences().FindRef(Id(77)), Id(901));
	EXPECT_EQ(Merged.GetChunks().size(), 1u) << "compacted";

	EXPECT_EQ(Figure.Update(1).Instances.GetOrderedStructIds(), Ids({A, B}));
	EXPECT_TRUE(Figure.Update(1).ChangedInstanceIds.empty());
}

TEST(MergeProductInstances, OverridesLostRightAfterALoad)
{
	FMergeFigure Figure(2);
	const auto Override = [](uint32 Variant) {
		FBFProductInstanceOverrideProperties Made;
		Made.VariantId = Variant == 0 ? FGuid() : Id(Variant);
		return Made;
	};
	FBFProductInstance Kept = Named(A);
	Kept.VariantId = Id(70);
	FBFProductInstance Swapped = Named(B);
	Swapped.VariantId = Id(80);
	Figure.New(1).Add(Kept);
	Figure.New(1).Add(Swapped);
	Figure.Data->PreviousOverrides.Add(Id(A), Override(70));
	Figure.Data->PreviousOverrides.Add(Id(B), Override(71));
	Figure.Data->PreviousOverrides.Add(Id(C), Override(72));
	Figure.Data->PreviousOverrides.Add(Id(D), Override(0));

	// Inputs not current: nothing is looked at and the load is still pending.
	Figure.Data->bProjectJustLoaded = true;
	Figure.Data->bResultsCurrent = false;
	Figure.Run();
	EXPECT_EQ(Figure.Data->LostOverrides.Num(), 0);
	EXPECT_TRUE(Figure.Data->bProjectJustLoaded);

	Figure.Data->bResultsCurrent = true;
	Figure.Run();
	EXPECT_FALSE(Figure.Data->bProjectJustLoaded);
	EXPECT_EQ(Figure.Data->LostOverrides.Num(), 2);
	EXPECT_TRUE(Figure.Data->LostOverrides.Contains(Id(B))) << "another variant";
	EXPECT_TRUE(Figure.Data->LostOverrides.Contains(Id(C))) << "on no level";
	EXPECT_FALSE(Figure.Data->LostOverrides.Contains(Id(D))) << "no variant overridden";

	// Searched once per load.
	Figure.Data->LostOverrides.Reset();
	Figure.Run();
	EXPECT_EQ(Figure.Data->LostOverrides.Num(), 0);
}

TEST(MergeProductInstances, ConnectionsShownAreOfOtherOwnersOnThisOrANeighbouringLevel)
{
	FMergeFigure Figure(3);
	FBFScopedFeatureFlags Flags("-enablefeatures=ProductConnectionHighlighting");
	FBFProductInstance Column = Named(A, 0, /*Owner=*/10);
	Column.ConnectedInstanceIds = {Id(B), Id(C), Id(D)};
	Figure.New(0).Add(Column);
	Figure.New(0).Add(Named(B, 0, /*Owner=*/10)); // the same owner
	Figure.New(1).Add(Named(5, 0, /*Owner=*/11));
	Figure.New(2).Add(Named(C, 0, /*Owner=*/12)); // two levels up
	Figure.New(1).Add(Named(D, 0, /*Owner=*/13));
	// Recorded by an earlier stage: a connection the instance itself does not list.
	Figure.Working().ConnectedInstancesById.Add(Id(A), TSet<FGuid>{Id(5)});
	Figure.Run();

	const FBFProductInstance* Merged = Figure.Update(0).Instances.Get(Id(A));
	ASSERT_NE(Merged, nullptr);
	EXPECT_EQ(Merged->ConnectedInstanceIds, Ids({5, B, C, D})) << "the recorded set first, then the instance's own";
	const TSet<FGuid>* Shown = Figure.Data->PreviousConnectedInstances.Find(Id(A));
	ASSERT_NE(Shown, nullptr);
	EXPECT_EQ(std::vector<FGuid>(Shown->begin(), Shown->end()), Ids({5, D}));
	EXPECT_TRUE(Figure.Update(0).InstancesWithNewConnections.Contains(Id(A))) << "new, with connections";
	EXPECT_FALSE(Figure.Update(0).InstancesWithNewConnections.Contains(Id(B))) << "new, without";
}

TEST(MergeProductInstances, GainedAndLostConnectionsAreComparedWithThePreviousRun)
{
	FMergeFigure Figure(1);
	FBFScopedFeatureFlags Flags("-enablefeatures=ProductConnectionHighlighting");
	struct FCase
	{
		uint32 Instance;
		std::vector<uint32> Previous;
		std::vector<uint32> Now;
		bool bNew;
		bool bLost;
	};
	const std::vector<FCase> Cases = {
		{20, {30, 31}, {31, 30}, false, false}, // the same set
		{21, {30, 31}, {30, 32}, true, false},	// gained one and lost one
		{22, {30, 31}, {30}, false, true},		// lost one
		{23, {}, {30}, true, false},			// gained its first
	};
	for (const uint32 Other : {30u, 31u, 32u})
	{
		Figure.New(0).Add(Named(Other, 0, /*Owner=*/Other));
	}
	for (const FCase& Case : Cases)
	{
		FBFProductInstance Instance = Named(Case.Instance);
		for (const uint32 Other : Case.Now)
		{
			Instance.ConnectedInstanceIds.push_back(Id(Other));
		}
		Figure.New(0).Add(Instance);
		TSet<FGuid>& Previous = Figure.Data->PreviousConnectedInstances.Add(Id(Case.Instance));
		for (const uint32 Other : Case.Previous)
		{
			Previous.Add(Id(Other));
		}
	}
	Figure.Run();
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Figure.Update(0).InstancesWithNewConnections.Contains(Id(Case.Instance)), Case.bNew) << Case.Instance;
		EXPECT_EQ(Figure.Update(0).InstancesWithLostConnections.Contains(Id(Case.Instance)), Case.bLost) << Case.Instance;
	}
}

TEST(MergeProductInstances, WithoutConnectionHighlightingConnectionsAreLeftAlone)
{
	FMergeFigure Figure(1);
	FBFProductInstance Column = Named(A, 0, /*Owner=*/10);
	Column.ConnectedInstanceIds = {Id(B)};
	Figure.New(0).Add(Column);
	Figure.New(0).Add(Named(B, 0, /*Owner=*/11));
	Figure.Working().ConnectedInstancesById.Add(Id(A), TSet<FGuid>{Id(C)});
	Figure.Data->PreviousConnectedInstances.Add(Id(9), TSet<FGuid>{Id(B)});
	Figure.Run();
	EXPECT_EQ(Figure.Update(0).Instances.Get(Id(A))->ConnectedInstanceIds, Ids({B}));
	EXPECT_EQ(Figure.Update(0).InstancesWithNewConnections.Num(), 0);
	EXPECT_EQ(Figure.Update(0).InstancesWithLostConnections.Num(), 0);
	ASSERT_EQ(Figure.Data->PreviousConnectedInstances.Num(), 1);
	EXPECT_TRUE(Figure.Data->PreviousConnectedInstances.Contains(Id(9)));
	EXPECT_EQ(Figure.Update(0).ChangedInstanceIds, Ids({A, B}));
}
