// Pipeline error lists: committing through builders, content-derived ids, integration into the
// app state's list, and the app state's list in the shared document.
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/Structures/BFErrorList.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class ErrorLists : public FBFModelTestFixture
{
protected:
	// The sample project has to be built first, because Building() and Level() take the front of
	// its lists.
	ErrorLists()
	{
		BFDataSample::MakeScriptedProject(*Project());
		Run.SetUp(3, Building(), Level());
	}

	UBFBuildingData* Building() const { return Project()->BuildingDesigns.front(); }
	UBFLevelData* Level() const { return Building()->GetLevels().front(); }
	FBFErrorList& AppStateList() const { return Project()->AppState->ErrorList; }

	// Ids follow from the seed, so two calls with the same seed describe the same instance and ids
	// derived from content can be compared.
	FBFProductInstance Instance(uint32 Seed) const
	{
		FBFProductInstance Made;
		Made.InstanceId = FGuid(Seed, 0, 0, 1);
		Made.LevelId = Level()->GetObjectId();
		return Made;
	}

	// Set up as source kind 3, with the building as owner and the level as the object whose id the
	// errors are filed under.
	FBFPipelineErrorList Run;
};
}

TEST_F(ErrorLists, BuildersCommitInOrderAndAnEmptyMessageStaysUnset)
{
	// The builder is a temporary that ends with the statement, and its error is in the list by the
	// next one.
	Run.AddError(17).SetDebugMessage("Stage.cpp", 12, "Check", "Invalid Dimensions for Product").AddObject(Instance(1));
	Run.AddError(13);
	const std::vector<FBFPipelineError>* Errors = Run.Errors.Find(Level()->GetObjectId());
	ASSERT_NE(Errors, nullptr);
	ASSERT_EQ(Errors->size(), 2u);
	EXPECT_EQ((*Errors)[0].Code, 17);
	// The text is put together as file(line) [function]: message.
	EXPECT_EQ((*Errors)[0].DebugMessage, std::optional<std::string>("Stage.cpp(12) [Check]: Invalid Dimensions for Product"));
	EXPECT_TRUE((*Errors)[0].bHasDebugMessage);
	EXPECT_FALSE((*Errors)[1].bHasDebugMessage);
	EXPECT_FALSE((*Errors)[1].DebugMessage.has_value());
	ASSERT_TRUE(Run.LastError.has_value());
	EXPECT_EQ(Run.LastError->Code, 13);
	EXPECT_EQ(Run.LastError->OwnerId, Building()->GetObjectId());
	EXPECT_EQ(Run.GetErrorCount(), 2);
	EXPECT_TRUE(TakeReports().empty());

	FBFPipelineErrorList NotSetUp;
	// A list that was not set up still keeps the error, but the omission is reported once.
	NotSetUp.AddError(1);
	EXPECT_EQ(NotSetUp.GetErrorCount(), 1);
	EXPECT_EQ(TakeReports().size(), 1u);
}

TEST_F(ErrorLists, IdsDoNotDependOnTheOrderOfRelatedObjects)
{
	const FBFWeakRefSelectionKey KeyA(EBFSelectionKeyType::Unknown, FGuid(1, 0, 0, 0), FGuid(), FGuid());
	const FBFWeakRefSelectionKey KeyB(EBFSelectionKeyType::Unknown, FGuid(2, 0, 0, 0), FGuid(), FGuid());
	Run.AddError(5).AddObject(Instance(1)).AddObject(Instance(2)).AddSelectionKey(KeyA).AddSelectionKey(KeyB).SetDebugMessage("f", 1, "g", "m");
	Run.AddError(5).AddObject(Instance(2)).AddObject(Instance(1)).AddSelectionKey(KeyB).AddSelectionKey(KeyA).SetDebugMessage("f", 1, "g", "m");
	// The third error differs from the second only by its missing debug message, so the unequal
	// ids show that the message goes into the id.
	Run.AddError(5).AddObject(Instance(2)).AddObject(Instance(1)).AddSelectionKey(KeyB).AddSelectionKey(KeyA);
	const std::vector<FBFPipelineError>& Errors = *Run.Errors.Find(Level()->GetObjectId());
	EXPECT_EQ(Errors[0].Id, Errors[1].Id);
	EXPECT_NE(Errors[0].Id, Errors[2].Id);
	// Instance 2 was added first here, yet instance 1 is in front: the related objects are stored
	// in sorted order.
	EXPECT_EQ(Errors[1].RelatedInstances.front().InstanceId, FGuid(1, 0, 0, 1));
}

TEST_F(ErrorLists, IntegratingOneKindKeepsTheOthersOfTheSameSource)
{
	FBFPipelineErrorList Products;
	Products.SetUp(2, Building(), Level());
	Products.AddError(3);
	Products.IntegrateErrors(Project(), false);
	Run.AddError(15);
	Run.AddError(16);
	bool bIntegrated = false;
	Run.SetOnIntegrated([&bIntegrated](FBFPipelineErrorList&, UBFBaseDataObject*) { bIntegrated = true; });
	Run.IntegrateErrors(Project(), false);
	EXPECT_TRUE(bIntegrated);
	// Integration moves the errors out, so the run's list and its last error are empty afterwards
	// and the same object can serve another run.
	EXPECT_EQ(Run.GetErrorCount(), 0);
	EXPECT_FALSE(Run.LastError.has_value());
	const std::vector<FBFPipelineError>& Kept = *AppStateList().Errors.Find(Level()->GetObjectId());
	// One error of kind 2 and two of kind 3 are filed under the same level, with the earlier
	// integration in front.
	ASSERT_EQ(Kept.size(), 3u);
	EXPECT_EQ(Kept[0].SourceKind, 2);
	EXPECT_EQ(Kept[2].Code, 16);
	// Both integrations changed the error list: its path waits once.
	EXPECT_EQ(Owner()->GetOutgoingChanges().size(), 1u);

	// A new run of kind 3 without errors: forced, it clears that kind only; unforced, nothing.
	Run.IntegrateErrors(Project(), false);
	EXPECT_EQ(AppStateList().Errors.Find(Level()->GetObjectId())->size(), 3u);
	Run.IntegrateErrors(Project(), true);
	ASSERT_EQ(AppStateList().Errors.Find(Level()->GetObjectId())->size(), 1u);
	EXPECT_EQ(AppStateList().Errors.Find(Level()->GetObjectId())->front().SourceKind, 2);
}

TEST_F(ErrorLists, ANullProjectReportsOnceAndKeepsTheErrors)
{
	Run.AddError(1);
	// Drops whatever was reported before, so the count below belongs to the integration alone.
	TakeReports();
	Run.IntegrateErrors(TWeakObjectPtr<UBFProjectData>(), true);
	const std::vector<std::string> Reports = TakeReports();
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_NE(Reports[0].find("Error Integration: Resolved Project Null"), std::string::npos);
	EXPECT_EQ(Run.GetErrorCount(), 1);

	// An owner that is no building keeps them too.
	Run.SetUp(3, Level(), Level());
	Run.IntegrateErrors(Project(), true);
	EXPECT_EQ(Run.GetErrorCount(), 1);
	EXPECT_TRUE(AppStateList().Errors.IsEmpty());
}

TEST_F(ErrorLists, ARemovedObjectsErrorsLeaveTheAppStateList)
{
	// The subscription has to exist before the removal is published, and the list is cleaned once
	// the broker's snapshot has been delivered during the tick.
	Project()->SubscribeToChanges();
	Run.AddError(1);
	Run.IntegrateErrors(Project(), false);
	ASSERT_EQ(AppStateList().GetErrorCount(), 1);
	Level()->PublishChange(EBFDataObjectChangeFlags::Removed);
	Broker()->RequestSnapshotUpdate();
	Tick();
	EXPECT_EQ(AppStateList().GetErrorCount(), 0);
	// False means that there was nothing left to remove under this id.
	EXPECT_FALSE(AppStateList().RemoveSourceErrors(Level()->GetObjectId()));
}

TEST_F(ErrorLists, DuplicatingTheLastErrorForFurtherLevelsTakesTheLock)
{
	const FGuid Second(5, 5, 5, 5);
	Run.AddError(10).AddObject(Instance(1));
	// Another worker commits while the duplication runs; neither may lose an error.
	std::thread Worker([this] {
		for (int32 Index = 0; Index < 200; ++Index)
		{
			Run.AddError(11);
		}
	});
	for (int32 Index = 0; Index < 50; ++Index)
	{
		// Two levels are passed, but the first is the one the error already has, so a call adds
		// one error and not two.
		Run.DuplicateLastErrorForLevels([](const FGuid& Id, int32 Position) { return FBFGuidUtils::MixSeed(Id, static_cast<uint32>(Position)); },
			{0, 1}, {Level()->GetObjectId(), Second});
	}
	// The count may be read only after the worker has finished: 1 original, 200 from the worker
	// and 50 duplicates make 251.
	Worker.join();
	EXPECT_EQ(Run.GetErrorCount(), 1 + 200 + 50);
}

TEST_F(ErrorLists, TheDuplicateNamesTheFurtherLevelAndItsInstance)
{
	const FGuid Second(5, 5, 5, 5);
	Run.AddError(10).AddObject(Instance(1));
	// Positions and levels are matched by index, so the copy for the second level mixes position 4
	// into the instance id.
	Run.DuplicateLastErrorForLevels([](const FGuid& Id, int32 Position) { return FBFGuidUtils::MixSeed(Id, static_cast<uint32>(Position)); },
		{0, 4}, {Level()->GetObjectId(), Second});
	const std::vector<FBFPipelineError>& Errors = *Run.Errors.Find(Level()->GetObjectId());
	// The copy stays filed under the first level's id. The further level shows up in its related
	// instance, which also gives it a different error id.
	ASSERT_EQ(Errors.size(), 2u);
	EXPECT_EQ(Errors[1].RelatedInstances[0].LevelId, Second);
	EXPECT_EQ(Errors[1].RelatedInstances[0].InstanceId, FBFGuidUtils::MixSeed(FGuid(1, 0, 0, 1), 4u));
	EXPECT_NE(Errors[1].Id, Errors[0].Id);
}

TEST_F(ErrorLists, TheAppStateListInTheDocument)
{
	Run.AddError(42).AddObject(Instance(1));
	Run.AddError(1);
	Run.AddError(2).SetDebugMessage("f", 1, "g", "context");
	Run.IntegrateErrors(Project(), false);
	const auto Keyed = FBFErrorList::WriteCrdtObject(AppStateList(), AppStateList().Id);
	EXPECT_EQ(Keyed->Messages.Num(), 3);
	EXPECT_TRUE(Keyed->Errors.empty());
	const FBFPipelineError& First = AppStateList().Errors.Find(Level()->GetObjectId())->front();
	const auto Message = Keyed->Messages.Find(First.Id);
	ASSERT_NE(Message, nullptr);
	// Code 42 has no key of its own and falls back to the undefined one, while code 1 further down
	// gives overlappingBays.
	EXPECT_EQ(Message->KeyedError, "undefinedError");
	EXPECT_EQ(Message->SystemKey->SystemName, "takedownCalculator");
	EXPECT_EQ(Message->SystemKey->Id, FBFGuidUtils::HashString(First.Id, std::string_view("SystemKey")));
	// The first error was committed without a debug message, so no developer context is written.
	EXPECT_FALSE(Message->DeveloperContext.has_value());
	ASSERT_EQ(Message->ProductInstanceKeys.size(), 1u);

	// With the feature off, the same list is written as an ordered array in place of the map keyed
	// by error id. One form is filled and the other left empty.
	UseFeatureFlags("-disablefeatures=ImprovedErrors");
	const auto Legacy = FBFErrorList::WriteCrdtObject(AppStateList(), AppStateList().Id);
	ASSERT_EQ(Legacy->Errors.size(), 3u);
	EXPECT_EQ(Legacy->Messages.Num(), 0);
	EXPECT_EQ(Legacy->Errors[1]->KeyedError, "overlappingBays");
	// Without related keys the instigator is an empty key whose id combines the error's with zero.
	EXPECT_EQ(Legacy->Errors[1]->InstigatorDriver->MainObject, FGuid());
	EXPECT_EQ(Legacy->Errors[1]->InstigatorDriver->Id, FBFGuidUtils::Combine(Legacy->Errors[1]->Id, FGuid()));
}
