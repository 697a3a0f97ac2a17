// The building's product-instance styles, its gravity hash against values computed outside the
// program, the error list's question whether a source has errors, and a merge among errors of
// several kinds of one source.
#include "tests/Source/Brackenfold/Analysis/PipelineFixture.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
	// Turns plain numbers into the ids, keys and styles that the tests compare: a number goes into
	// the first word of a guid, and the sorting helper reads it back out. The fixture listens to
	// the building's style broadcast from its constructor on, so a call that sets styles can be
	// checked both in the building's map and in what was broadcast. The gravity test builds a
	// second building with fixed ids and lets its pipeline tasks finish before it calls the hash
	// update directly. The error list tests work on local lists and take only object ids from the
	// fixture.
	FBFProductInstanceKey Key(uint32 Instance, uint32 Level = 9) { return {FGuid(Instance, 0, 0, 0), FGuid(Level, 0, 0, 0)}; }

	FBFProductInstanceStyle Style(uint32 Instance, std::optional<FColor> Colour)
	{
		FBFProductInstanceStyle Result;
		Result.Key = Key(Instance);
		Result.OverlayColor = Colour;
		return Result;
	}

	// Sorting makes the result independent of the set's iteration order. The level is dropped, so
	// two keys of one instance on different levels would give its number twice.
	std::vector<uint32> SortedInstances(const TSet<FBFProductInstanceKey>& Keys)
	{
		std::vector<uint32> Instances;
		for (const FBFProductInstanceKey& Entry : Keys)
		{
			Instances.push_back(Entry.InstanceId.A);
		}
		std::sort(Instances.begin(), Instances.end());
		return Instances;
	}

	class BuildingStylesHashErrors : public FPipelineFixture
	{
	protected:
		BuildingStylesHashErrors()
		{
			Building->OnProductInstanceStylesUpdated.AddLambda([this](const TSet<FBFProductInstanceKey>& Keys) {
				Broadcasts.push_back(SortedInstances(Keys));
			});
		}

		std::vector<uint32> StyledInstances() const
		{
			TSet<FBFProductInstanceKey> Keys;
			for (const auto& Pair : Building->GetProductInstanceStyles())
			{
				Keys.Add(Pair.Key);
			}
			return SortedInstances(Keys);
		}

		// One entry per broadcast, in order of arrival. A broadcast of no keys still adds an empty
		// entry, so the outer size counts broadcasts.
		std::vector<std::vector<uint32>> Broadcasts;
	};

	TEST_F(BuildingStylesHashErrors, StylesAreSetByKeyAndEveryKeyStyledBeforeOrAfterIsBroadcast)
	{
		const FColor Red(255, 0, 0, 255);
		const FColor Blue(0, 0, 255, 255);
		// Taken before the first styles are set, so the comparison at the end covers that call and
		// the whole table.
		const size_t OutgoingBefore = Owner->GetOutgoingChanges().size();
		Building->SetProductInstanceStyles({Style(1, Red), Style(2, std::nullopt), Style(1, Blue)}, /*bReplaceAll=*/false);
		EXPECT_EQ(StyledInstances(), (std::vector<uint32>{1, 2}));
		EXPECT_EQ(Building->GetProductInstanceStyles().Find(Key(1))->OverlayColor, Blue) << "a later style of the key wins";
		EXPECT_FALSE(Building->GetProductInstanceStyles().Find(Key(2))->OverlayColor.has_value()) << "kept without a colour";

		struct FCase
		{
			const char* Name;
			std::vector<FBFProductInstanceStyle> Styles;
			bool bReplaceAll;
			std::vector<uint32> Styled;
			std::vector<uint32> Broadcast;
		};
		// The cases run in order on one building, each starting from the styles the one before
		// left, so they can't be reordered. The broadcast is the union of the keys before and
		// after: replacing {1, 2, 3} by {2} still names 1 and 3, which lost their styles.
		const FCase Cases[] = {
			{"nothing added", {}, false, {1, 2}, {1, 2}},
			{"one added", {Style(3, Red)}, false, {1, 2, 3}, {1, 2, 3}},
			{"all replaced by one", {Style(2, Red)}, true, {2}, {1, 2, 3}},
			{"all removed", {}, true, {}, {2}},
			{"nothing left, nothing added", {}, true, {}, {}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			Broadcasts.clear();
			Building->SetProductInstanceStyles(Case.Styles, Case.bReplaceAll);
			EXPECT_EQ(StyledInstances(), Case.Styled);
			// For the last case this expects one empty broadcast, not the absence of one.
			EXPECT_EQ(Broadcasts, (std::vector<std::vector<uint32>>{Case.Broadcast})) << "one broadcast";
		}
		EXPECT_EQ(Building->OnProductInstanceStylesUpdated.GetName(), "UBFBuildingData::SetProductInstanceStyles::OnProductInstanceStylesUpdated");
		EXPECT_EQ(Owner->GetOutgoingChanges().size(), OutgoingBefore) << "nothing for the shared document";
	}

	// The expected values come from Python: binascii.crc32 over the ids' 16 little-endian bytes,
	// folded from 0 by Bob Jenkins' lookup2 mix (a += 0x9e3779b9, b = 0x9e3779b9, c = the CRC),
	// keeping c.
	TEST_F(BuildingStylesHashErrors, TheGravityHashFoldsTheCrcOfEachContributingIdInLevelOrder)
	{
		const FGuid First(0x11111111, 0x22222222, 0x33333333, 0x44444444);
		const FGuid Second(0xa0a0a0a0, 0x0b0b0b0b, 0xc0c0c0c0, 0x0d0d0d0d);
		UBFBuildingData* TwoPlans = AddBuilding();
		{
			FBFEventContext Context("Adding a building of two key plans");
			for (const FGuid& BoundaryId : {First, Second})
			{
				UBFKeyPlanData* Plan = UBFKeyPlanData::CreateKeyPlan(Project, TwoPlans, "Plan");
				SetOutline(Plan, Square(0, 0, 100));
				// The hash is taken over the ids' bytes, so generated ids would give another value
				// on each run.
				Plan->GetBoundaryPolyline()->SetObjectId(BoundaryId);
				TwoPlans->AddKeyPlan(Plan);
				TwoPlans->AddLevel(UBFLevelData::CreateLevel(Project, TwoPlans, Plan, "Level"));
			}
		}
		RunAllPipelineTasks();

		// A start other than 0 shows that the update doesn't fold onto the hash already held; the
		// second call below repeats this from the finished value.
		TwoPlans->CurrentGravityHash = 77;
		TwoPlans->UpdateGravityHash();
		EXPECT_EQ(static_cast<uint32>(TwoPlans->CurrentGravityHash), 0x3748f416u) << "after the first id alone: 0x81da376c";
		TwoPlans->UpdateGravityHash();
		EXPECT_EQ(static_cast<uint32>(TwoPlans->CurrentGravityHash), 0x3748f416u);
		EXPECT_EQ(TwoPlans->LastGravityResultsHash, 0) << "the hash of the last results stays until a gravity run sets it";
	}

	TEST_F(BuildingStylesHashErrors, AListHasErrorsFromASourceOnlyWhenOneOfItsErrorsNamesIt)
	{
		FBFPipelineErrorList List;
		EXPECT_FALSE(List.HasErrorsFromSource(Building->GetObjectId())) << "an empty list";
		EXPECT_FALSE(List.HasErrorsFromSource(FGuid()));
		List.SetUp(/*InSourceKind=*/2, Building, KeyPlans[1]);
		// The error is given only a code; its source is the key plan passed to SetUp.
		List.AddError(4);
		EXPECT_TRUE(List.HasErrorsFromSource(KeyPlans[1]->GetObjectId()));
		EXPECT_FALSE(List.HasErrorsFromSource(Building->GetObjectId())) << "the owner is not the source";
		EXPECT_FALSE(List.HasErrorsFromSource(KeyPlans[0]->GetObjectId()));

		FBFPipelineErrorList& Same = List;
		// An assignment that emptied its target before copying would lose the error here.
		List = Same;
		EXPECT_EQ(List.GetErrorCount(), 1) << "assigning a list to itself keeps its errors";
		const FBFPipelineErrorList Copy(List);
		EXPECT_TRUE(Copy.HasErrorsFromSource(KeyPlans[1]->GetObjectId()));
	}

	TEST_F(BuildingStylesHashErrors, MergingAKindTakesOutOnlyThatKindsErrorsAndKeepsTheOthersInOrder)
	{
		const FGuid Source = KeyPlans[1]->GetObjectId();
		auto Error = [&Source](int32 Code, uint8 Kind) {
			FBFPipelineError Made;
			Made.Code = Code;
			Made.SourceId = Source;
			Made.SourceKind = Kind;
			return Made;
		};
		// The result of Find is dereferenced unchecked, so the list must still hold an entry for
		// the source. Each merge below leaves at least one error there.
		auto Codes = [&Source](const FBFPipelineErrorList& List) {
			std::vector<int32> Found;
			for (const FBFPipelineError& Each : *List.Errors.Find(Source))
			{
				Found.push_back(Each.Code);
			}
			return Found;
		};
		// Kinds 3 and 2 alternate, as two runs of the same source leave them over time.
		FBFPipelineErrorList Held;
		Held.Errors.FindOrAdd(Source) = {Error(1, 3), Error(2, 2), Error(3, 3), Error(4, 2), Error(5, 2), Error(6, 3)};
		FBFPipelineErrorList Run;
		Run.Errors.FindOrAdd(Source) = {Error(7, 2)};

		// Codes 2, 4 and 5 are of kind 2 and go; 1, 3 and 6 keep their order, and the run's 7
		// joins at the end. The return value tells whether the list changed.
		EXPECT_TRUE(Held.MergeSourceErrors(Source, 2, Run));
		EXPECT_EQ(Codes(Held), (std::vector<int32>{1, 3, 6, 7}));
		EXPECT_FALSE(Held.MergeSourceErrors(Source, 4, FBFPipelineErrorList())) << "no error of kind 4, none added";
		EXPECT_EQ(Codes(Held), (std::vector<int32>{1, 3, 6, 7}));
		EXPECT_TRUE(Held.MergeSourceErrors(Source, 3, FBFPipelineErrorList())) << "an empty run takes out its kind's errors";
		EXPECT_EQ(Codes(Held), (std::vector<int32>{7}));
	}
}
