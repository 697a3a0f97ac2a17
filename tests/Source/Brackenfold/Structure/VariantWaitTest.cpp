// Waiting for products and variants: the run ends while one is missing, the one warning comes on
// the game thread after 45 seconds on a monotonic clock, and a variant that only an override names
// stops holding the run up after that.
#include "ProductsDataFigures.h"

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFColumnProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWaitForVariantProductsStage.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	// Drives the stage with a clock the test sets and a dialog handler that records instead of
	// showing. The working data starts out complete, so a test removes one entry and then calls
	// RunsAt with growing times. Members are built in order: the data before the stage that points
	// to it, and the handler before the scope that installs it.
	class VariantWait : public ::testing::Test
	{
	protected:
		VariantWait()
		{
			// Tasks left in the queue by earlier code run here and not in the middle of the first
			// RunsAt.
			ProcessGameThreadTasks();
			FBFProductAssembly Assembly = FrameAssembly();
			// Goes to the second level, so the stage has to look beyond the first block to find
			// what is missing.
			Working().FrameLevelData[1].AssembliesByOwner.Assemblies.push_back(Assembly);
			for (const FBFStructuralProductPrecursor& Precursor : Assembly.Products)
			{
				AddProduct(Precursor.ProductId, Precursor.DefaultVariant);
			}
		}

		// The body runs before the members are destroyed, so a posted warning still finds the
		// recording handler in place.
		~VariantWait() override { ProcessGameThreadTasks(); }

		FBFStructuralProductsWorkingData& Working() { return *Data->GetWorkingData(); }

		void AddProduct(const FGuid& ProductId, const FGuid& VariantId)
		{
			// Empty entries are enough, as the stage asks whether the ids are present.
			Working().ProductPool.Products.Add(ProductId, FBFProduct());
			Working().ProductPool.Variants.Add(VariantId, FBFProductVariant());
		}

		// Whether a run at the time goes on; the game thread's queue is pumped afterwards.
		bool RunsAt(double Seconds)
		{
			Now = Seconds;
			// As the stage runner does before every execution.
			Stage.bAborted = false;
			Stage.Execute(nullptr);
			// Counted between the execution and the pump, which separates a dialog shown directly
			// by the stage from one posted to the game thread.
			DialogsBeforePump = Dialogs.GetDialogs().size();
			ProcessGameThreadTasks();
			return !Stage.bAborted;
		}

		std::unique_ptr<FBFStructuralProductsPipelineData> Data = MakeProductsData(2);
		double Now = 0.0;
		// The clock reads Now on each call, so time stands still until RunsAt moves it.
		FBFWaitForVariantProductsStage Stage{Data.get(), [this] { return Now; }};
		FRecordingMessageDialogHandler Dialogs;
		TScopedDesktopService<IMessageDialogHandler> DialogScope{Dialogs};
		std::size_t DialogsBeforePump = 0;
	};

	const FRecordedMessageDialog HangWarning{EAppMsgType::Ok,
		"While waiting for products of variants to be present, the app waiting for \n45 seconds and is likely hung. Report to a developer",
		"Hang while waiting for product"};
}

TEST_F(VariantWait, AssembliesOfZeroIdsAndZeroOverridesPass)
{
	Working().FrameLevelData[0].AssembliesByOwner.Assemblies.push_back(WallAssembly(/*bGravity=*/false, {}));
	FBFProductAssembly Empty;
	Empty.Products.push_back(Precursor(EBFStructuralRole::Column, 0));
	Working().DeckRegionsByLevel[0].push_back(FBFDeckRegionSnapshot());
	Working().DeckRegionsByLevel[0][0].Assembly = Empty;
	// An override without a valid variant id names nothing to wait for.
	Data->PreviousOverrides.Add(Id(1), FBFProductInstanceOverrideProperties{FGuid(), 4.0f});
	EXPECT_TRUE(RunsAt(0));
	EXPECT_FALSE(Stage.WaitStart.has_value());
}

TEST_F(VariantWait, AMissingDefaultVariantEndsEveryRunAndWarnsOnceOnTheGameThreadAfterFortyFiveSeconds)
{
	Working().ProductPool.Variants.Remove(Id(2002));
	struct FCase
	{
		double Seconds;
		std::size_t Dialogs;
	};
	// The runs share one stretch that began at 0. At 45 the limit is reached but not exceeded, at
	// 46 the warning comes, and at 500 it is not repeated, though the runs are still held up.
	for (const FCase Case : {FCase{0, 0}, FCase{30, 0}, FCase{45, 0}, FCase{46, 1}, FCase{500, 1}})
	{
		EXPECT_FALSE(RunsAt(Case.Seconds)) << Case.Seconds;
		EXPECT_EQ(Dialogs.GetDialogs().size(), Case.Dialogs) << Case.Seconds;
	}
	EXPECT_EQ(Dialogs.GetDialogs()[0], HangWarning);
	// Still the time of the first failed run: neither later runs nor the warning move it.
	EXPECT_EQ(Stage.WaitStart, 0.0);
}

TEST_F(VariantWait, TheWarningIsPostedToTheGameThreadNotShownByTheWorker)
{
	// Here the product is missing and its variant present, which holds the run up as well. From 10
	// to 60 is 50 seconds, past the limit.
	Working().ProductPool.Products.Remove(Id(1001));
	RunsAt(10);
	RunsAt(60);
	EXPECT_EQ(DialogsBeforePump, 0u);
	EXPECT_EQ(Dialogs.GetDialogs().size(), 1u);
}

TEST_F(VariantWait, EverythingPresentEndsTheStretchAndTheNextStretchCountsAfresh)
{
	Working().ProductPool.Variants.Remove(Id(2003));
	EXPECT_FALSE(RunsAt(0));
	EXPECT_FALSE(RunsAt(40));
	Working().ProductPool.Variants.Add(Id(2003), FBFProductVariant());
	// A complete run clears the start of the wait. The next stretch begins at 50, so 90 is 40
	// seconds in and 96 is 46; counted from 0, the run at 50 would already have warned.
	EXPECT_TRUE(RunsAt(44));
	EXPECT_FALSE(Stage.WaitStart.has_value());
	Working().ProductPool.Variants.Remove(Id(2003));
	EXPECT_FALSE(RunsAt(50));
	EXPECT_FALSE(RunsAt(90));
	EXPECT_TRUE(Dialogs.GetDialogs().empty()) << "no stretch lasted more than 45 seconds";
	EXPECT_FALSE(RunsAt(96));
	EXPECT_EQ(Dialogs.GetDialogs().size(), 1u);
}

TEST_F(VariantWait, AnOverrideOfALostVariantHoldsRunsUpForFortyFiveSecondsThenTheDefaultVariantIsUsed)
{
	// The override of the column the next stage makes, naming a variant the library does not hold.
	Working().KeyPlanLevelGroups = {{0}};
	FBFKeyPlanDataBlock& Block = Working().FrameLevelData[0];
	Block.ResetProductResults(FBox2D(FVector2D(0, 0), FVector2D(100, 100)));
	// Vertex, position, candidate and priority are all entered under the same id, which gives the
	// column stage one column to make.
	Block.SimplifiedPlan.Vertices.Add(Id(1), FBFPlanVertex());
	Block.InputSet.Graph.RegisterVertex(Id(1), FVector2D(10, 10), Id(100));
	FBFStructuralProductPrecursor Column = Precursor(EBFStructuralRole::Column, 1);
	Block.NodeColumnCandidates.Add(Id(1), Column);
	Block.NodeFramePriorities.Add(Id(1), 1);
	FBFColumnProductsStage Columns(Data.get());
	// A trial run to learn the id the stage gives this column, since the override has to be filed
	// under it. The reset below removes the column again, so the one checked at the end comes from
	// the second run.
	Columns.Execute(nullptr);
	const FGuid ColumnId = Block.ProductInstances.GetOrderedStructIds()[0];
	Data->PreviousOverrides.Add(ColumnId, FBFProductInstanceOverrideProperties{Id(7777), 2.0f});
	Block.ResetProductResults(FBox2D(FVector2D(0, 0), FVector2D(100, 100)));

	EXPECT_FALSE(RunsAt(0));
	EXPECT_FALSE(RunsAt(30));
	// Unlike a missing default variant, which keeps ending runs after the warning, a variant named
	// by an override alone is given up once 45 seconds have passed.
	EXPECT_TRUE(RunsAt(46));
	EXPECT_EQ(Dialogs.GetDialogs().size(), 1u);
	EXPECT_TRUE(RunsAt(47)) << "it stays missing and no longer holds runs up";

	Columns.Execute(nullptr);
	const FBFProductInstance* Placed = Block.ProductInstances.Get(ColumnId);
	ASSERT_NE(Placed, nullptr);
	// The column falls back to its precursor's variant while the override itself stays on the
	// instance untouched.
	EXPECT_EQ(Placed->VariantId, Column.DefaultVariant);
	EXPECT_EQ(Placed->OverrideProperties.VariantId, Id(7777)) << "kept for when the variant returns";
}
