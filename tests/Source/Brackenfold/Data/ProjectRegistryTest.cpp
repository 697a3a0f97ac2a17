/*
 * Checks how a project keeps its objects by GUID: registering, unregistering, typed lookup, the
 * signature, restoring a whole project and deletion. Objects enter through RegisterCreatedObject
 * or RestoreObjects and leave through UnregisterCreatedObject, called directly or as a result of
 * MarkForDeletion. The later tests skip that exit by marking a registered object as garbage and
 * collecting it, which leaves an entry without an object. What a lookup then does depends on the
 * feature flags: it answers null, or it ends the program with a description of the lost object,
 * which the death tests match.
 */
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using ProjectRegistry = FBFModelTestFixture;

// Counts the two unregistration events and whether the object was still found during each.
struct FUnregistrationLog
{
	// Both handlers capture this and the project, so a log has to stay in scope while objects are
	// being unregistered. It records from its construction on.
	explicit FUnregistrationLog(UBFProjectData* Project)
	{
		Project->OnObjectPreUnregistered.AddLambda([this, Project](UBFBaseDataObject* Object) {
			// Compares with the object itself and not just with null, so another object under the
			// same GUID would count as gone.
			Entries.push_back(std::string("pre:") + (Project->FindObjectByGuid(Object->GetObjectId()) == Object ? "found" : "gone"));
		});
		Project->OnObjectPostUnregistered.AddLambda([this, Project](UBFBaseDataObject* Object) {
			Entries.push_back(std::string("post:") + (Project->FindObjectByGuid(Object->GetObjectId()) == Object ? "found" : "gone"));
		});
	}

	std::vector<std::string> Entries;
};

TEST_F(ProjectRegistry, RegisteringTwiceBindsOnceAndDeletionUnregistersOnce)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Project());
	Project()->RegisterCreatedObject(Polyline);
	Project()->RegisterCreatedObject(Polyline);
	EXPECT_EQ(Project()->NumRegisteredObjects(), 1);
	FUnregistrationLog Log(Project());

	Polyline->MarkForDeletion();
	// One pair of events for two registrations. The order lets a listener of the first event still
	// look the object up, while a listener of the second sees the registry without it.
	EXPECT_EQ(Log.Entries, (std::vector<std::string>{"pre:found", "post:gone"}));
	EXPECT_EQ(Project()->FindObjectByGuid(Polyline->GetObjectId()), nullptr);
	EXPECT_EQ(Project()->OnObjectPostUnregistered.GetName(), "UBFProjectData::UnregisterCreatedObject::OnObjectPostUnregistered");
}

TEST_F(ProjectRegistry, UnregisteringWhatIsNotRegisteredAnswersFalseAndBroadcastsNothing)
{
	UBFPolyLineData* Registered = MakeRegistered<UBFPolyLineData>(Project());
	UBFPolyLineData* Never = NewObject<UBFPolyLineData>(Project());
	FUnregistrationLog Log(Project());

	EXPECT_FALSE(Project()->UnregisterCreatedObject(Never));
	EXPECT_FALSE(Project()->UnregisterCreatedObject(nullptr));
	EXPECT_TRUE(Log.Entries.empty());
	EXPECT_TRUE(Project()->UnregisterCreatedObject(Registered));
	EXPECT_FALSE(Project()->UnregisterCreatedObject(Registered));
	// Two entries are the pre and post events of the single call that succeeded. The second
	// attempt on the same object adds none.
	EXPECT_EQ(Log.Entries.size(), 2u);
}

TEST_F(ProjectRegistry, TheFirstRegistrationOfAGuidWinsAndTheZeroGuidIsNeverStored)
{
	UBFPolyLineData* First = MakeRegistered<UBFPolyLineData>(Project());
	UBFPolyLineData* Second = NewObject<UBFPolyLineData>(Project());
	FGuid Guid = First->GetObjectId();
	// Gives two live objects one GUID. The slot keeps the first, and unregistering the second must
	// not empty it, so a match on the GUID alone is not enough to remove an entry.
	Second->SetObjectId(Guid);
	Project()->RegisterCreatedObject(Second);
	EXPECT_EQ(Project()->FindObjectByGuid(Guid), First);
	EXPECT_FALSE(Project()->UnregisterCreatedObject(Second)) << "the GUID names another object";
	EXPECT_EQ(Project()->FindObjectByGuid(Guid), First);

	// A default FGuid is all zeros. Registering under it is refused with a report, so the count
	// stays at 1 and a lookup of the zero GUID finds nothing.
	Second->SetObjectId(FGuid());
	Project()->RegisterCreatedObject(Second);
	EXPECT_EQ(Project()->NumRegisteredObjects(), 1);
	ASSERT_EQ(TakeReports().size(), 1u);
	EXPECT_EQ(Project()->FindObjectByGuid(FGuid()), nullptr);
}

TEST_F(ProjectRegistry, LookupsAnswerOnlyObjectsOfTheAskedClass)
{
	UBFKeyPlanData* KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
	EXPECT_EQ(Project()->FindObjectByGuid<UBFLevelData>(KeyPlan->GetObjectId()), nullptr);
	EXPECT_EQ(Project()->FindObjectByGuid<UBFKeyPlanData>(KeyPlan->GetObjectId()), KeyPlan);
	EXPECT_EQ(Project()->FindObjectByGuid<UBFBaseDataObject>(FGuid::NewGuid()), nullptr);
	EXPECT_EQ(BFDataUtils::FindObjectByGuid(Project(), KeyPlan->GetObjectId(), UBFLevelData::StaticClass()), nullptr);
	EXPECT_EQ(BFDataUtils::FindObjectByGuid(Project(), KeyPlan->GetObjectId(), UBFKeyPlanData::StaticClass()), KeyPlan);

	// The mark alone frees nothing, and no collection runs here, so the pointer is still usable.
	// The two lookups differ on such an object: the project returns it, BFDataUtils filters it
	// out.
	KeyPlan->MarkAsGarbage();
	EXPECT_EQ(Project()->FindObjectByGuid(KeyPlan->GetObjectId()), KeyPlan) << "the project's lookup answers what the slot holds";
	EXPECT_EQ(BFDataUtils::FindObjectByGuid(Project(), KeyPlan->GetObjectId(), UBFKeyPlanData::StaticClass()), nullptr);
}

TEST_F(ProjectRegistry, ALookupInAnOuterMovesTheObjectThere)
{
	UBFKeyPlanData* KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
	UBFKeyPlanData* Owner = NewObject<UBFKeyPlanData>(Project());
	// This lookup has a side effect: the object found gets the given outer. The class is checked
	// before the move, so asking for a UBFLevelData below answers null and leaves the outer alone.
	EXPECT_EQ(Project()->FindObjectByGuidInOuter<UBFKeyPlanData>(KeyPlan->GetObjectId(), Owner), KeyPlan);
	EXPECT_EQ(KeyPlan->GetOuter(), Owner);
	EXPECT_EQ(Project()->FindObjectByGuidInOuter<UBFLevelData>(KeyPlan->GetObjectId(), Project()), nullptr);
	EXPECT_EQ(KeyPlan->GetOuter(), Owner) << "an object of another class stays where it is";
}

TEST_F(ProjectRegistry, TheSignatureChangesWithEveryEntry)
{
	const uint32 Empty = Project()->GetRegistrySignature();
	UBFPolyLineData* Polyline = MakeRegistered<UBFPolyLineData>(Project());
	const uint32 One = Project()->GetRegistrySignature();
	EXPECT_NE(One, Empty);
	EXPECT_EQ(Project()->GetRegistrySignature(), One) << "asking changes nothing";
	Project()->UnregisterCreatedObject(Polyline);
	// Back to the first value after the entry is removed, so the signature follows the contents of
	// the registry and not the number of operations done on it.
	EXPECT_EQ(Project()->GetRegistrySignature(), Empty);
}

TEST_F(ProjectRegistry, RestoringRegistersTheWholeProjectAndQueuesItsChange)
{
	// Neither the option nor the space type is registered by hand. They are merely put in the
	// lists that hold them, so the restore has to reach them by walking the project.
	UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(Project());
	Project()->DesignOptions.emplace_back(Option);
	UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project()->Library);
	Project()->Library->ProjectSpaceTypes.emplace_back(SpaceType);
	const std::size_t QueuedBefore = Owner()->GetOutgoingChanges().size();

	Project()->RestoreObjects();
	for (const UBFBaseDataObject* Object : std::vector<const UBFBaseDataObject*>{Project()->Library, Project()->AppState, Option, SpaceType})
	{
		EXPECT_EQ(Project()->FindObjectByGuid(Object->GetObjectId()), Object) << Object->GetClass()->GetName();
	}
	EXPECT_TRUE(Option->DeletionOverride.IsBound()) << "a deleted option leaves the project's list first";
	// One change for the whole restore, however many objects it registered.
	EXPECT_EQ(Owner()->GetOutgoingChanges().size(), QueuedBefore + 1);
}

// A polyline is deletable and holds its role (not deletable) and its nodes (deletable).
TEST_F(ProjectRegistry, DeletionUnregistersTheRoleBeforeTheObjectAndTheNodesThroughTheirOwnDeletion)
{
	UBFPolyLineData* Polyline = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), 2);
	// The ids are copied now because the objects are gone after the collection at the end, when
	// the lookups still need them.
	const FGuid PolylineId = Polyline->GetObjectId();
	const FGuid RoleId = Polyline->GetRoleComponent()->GetObjectId();
	const FGuid FirstNodeId = Polyline->GetNodes()[0]->GetObjectId();
	const FGuid SecondNodeId = Polyline->GetNodes()[1]->GetObjectId();
	// The polyline, its role and two nodes make 4 entries.
	ASSERT_EQ(Project()->NumRegisteredObjects(), 4);
	std::vector<FGuid> Order;
	Project()->OnObjectPostUnregistered.AddLambda([&Order](UBFBaseDataObject* Object) { Order.push_back(Object->GetObjectId()); });
	bool bNodeRegisteredAtPolylinePreDeletion = false;
	Polyline->OnPreDeletion.AddLambda([&](UObject*) { bNodeRegisteredAtPolylinePreDeletion = Project()->FindObjectByGuid(FirstNodeId) != nullptr; });

	Polyline->MarkForDeletion();
	EXPECT_TRUE(bNodeRegisteredAtPolylinePreDeletion) << "nested deletables are left to their own deletion";
	// The role has no deletion of its own, so it leaves together with the polyline and ahead of
	// it. The nodes follow in list order, each through its own deletion.
	EXPECT_EQ(Order, (std::vector<FGuid>{RoleId, PolylineId, FirstNodeId, SecondNodeId}));
	EXPECT_EQ(Project()->NumRegisteredObjects(), 0);

	// A slot left behind would now point at a collected object. Null for all four ids shows that
	// the entries were really removed.
	CollectGarbage();
	for (const FGuid& Guid : {PolylineId, RoleId, FirstNodeId, SecondNodeId})
	{
		EXPECT_EQ(Project()->FindObjectByGuid(Guid), nullptr) << "no stale slot after the collection";
	}
}

TEST_F(ProjectRegistry, WithBothDanglingChecksOffAStaleSlotAnswersNull)
{
	// With these checks on, the lookup of a collected object below would end the program, as the
	// death tests show.
	UseFeatureFlags("-disablefeatures=DebugDanglingPointersFast,DebugDanglingPointersSlow");
	UBFPolyLineData* Polyline = MakeRegistered<UBFPolyLineData>(Project());
	const FGuid Guid = Polyline->GetObjectId();
	// Marking as garbage, unlike MarkForDeletion, does not unregister, which is how the entry
	// comes to outlive its object.
	Polyline->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(Project()->NumRegisteredObjects(), 1) << "the entry outlived its object";
	EXPECT_EQ(Project()->FindObjectByGuid(Guid), nullptr);
	EXPECT_TRUE(TakeReports().empty());

	UBFPolyLineData* Successor = NewObject<UBFPolyLineData>(Project());
	Successor->SetObjectId(Guid);
	Project()->RegisterCreatedObject(Successor);
	// First registration wins only while its object lives. The successor takes over the dead
	// entry, so the count is still 1 and not 2.
	EXPECT_EQ(Project()->FindObjectByGuid(Guid), Successor) << "a dead entry gives way to a new registration";
	EXPECT_EQ(Project()->NumRegisteredObjects(), 1);
}

// The child process prints what it recorded when the program ends, for the parent to match.
FRecordingMessageDialogHandler* GDyingDialogs = nullptr;
// The fatal error handler is a plain function without captures, so it reaches the fixture's
// recorders through these two pointers.
FBFRecordedReports* GDyingReports = nullptr;
// Writes to stderr because that is the output a death test compares with its pattern. The
// handler's own arguments are not needed.
void PrintRecorded(const char*, int32, const std::string&)
{
	for (const FRecordedMessageDialog& Dialog : GDyingDialogs->GetDialogs())
	{
		std::fprintf(stderr, "dialog [%s] %s\n", Dialog.Title.c_str(), Dialog.Message.c_str());
	}
	for (const std::string& Report : GDyingReports->Take())
	{
		std::fprintf(stderr, "report %s\n", Report.c_str());
	}
}

// GUIDs are newly made on each run, the child's included, so patterns accept any 32 uppercase hex
// digits.
constexpr const char* AnyGuid = "[0-9A-F]{32}";

TEST_F(ProjectRegistry, AnObjectCollectedWhileRegisteredEndsTheProgramWhenLookedUp)
{
	// In this style the child starts the test program anew and runs this test from its beginning
	// up to the death statement, so the setup above that statement happens in both processes.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UBFPolyLineData* Polyline = MakeRegistered<UBFPolyLineData>(Project());
	const FGuid Guid = Polyline->GetObjectId();
	Polyline->MarkAsGarbage();
	CollectGarbage();
	// The pointers and the handler are set inside the statement, so they change in the child
	// alone. No state was saved beforehand, and the message therefore has nothing to say about the
	// object. The pattern expects the message first, then the dialog, then the report.
	EXPECT_DEATH(
		{
			GDyingDialogs = &Dialogs;
			GDyingReports = &Reports;
			FDebug::SetFatalErrorHandler(&PrintRecorded);
			(void)Project()->FindObjectByGuid(Guid);
		},
		"Crashed Due To Dangling Pointer Unable to query information about dangling object.*"
		"dialog \\[Dangling Pointer Crash\\] There has been a dangling pointer crash.*"
		"report .*Crashed Due To Dangling Pointer Unable to query");
}

TEST_F(ProjectRegistry, TheDanglingReportDescribesTheObjectFromTheNewestSnapshot)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project()->Library, "Office");
	Project()->Library->ProjectSpaceTypes.emplace_back(SpaceType);
	Project()->RegisterCreatedObject(SpaceType);
	const FGuid Guid = SpaceType->GetObjectId();
	// The state is saved while the library still lists the space type. The list is cleared
	// afterwards, so the description can come from the saved state but not from the live project.
	Owner()->ProjectHistory->SaveStateBeforeModification("Edit", nullptr, Project(), nullptr, /*bClearRedo=*/true);
	Project()->Library->ProjectSpaceTypes.clear();
	SpaceType->MarkAsGarbage();
	CollectGarbage();
	ASSERT_EQ(Project()->NumRegisteredObjects(), 1);
	// The chain runs outward from the lost object: Office, then its library, then the project. The
	// names of the outer two are left open in the pattern.
	EXPECT_DEATH((void)Project()->FindObjectByGuid<UBFSpaceTypeData>(Guid),
		std::string("Crashed Due To Dangling Pointer Dangling Object \\(Hierarchy Inverted Below:\n"
					"Object \"Office\" \\(BFSpaceTypeData\\) \\(") +
			AnyGuid + "\\)\r\nObject \"[^\"]*\" \\(BFLibraryData\\) \\(" + AnyGuid + "\\)\r\nObject \"[^\"]*\" \\(BFProjectData\\) \\(" + AnyGuid +
			"\\)\n");
}

TEST_F(ProjectRegistry, WithTheSlowCheckTheDescriptionIsTheFirstRegistrations)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UseFeatureFlags("-enablefeatures=DebugDanglingPointersSlow");
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project(), "First");
	Project()->RegisterCreatedObject(KeyPlan);
	// Registers under one name, then again under another. The message must still say First, so the
	// text kept for an object survives unregistering and is not replaced by the second
	// registration.
	Project()->UnregisterCreatedObject(KeyPlan);
	KeyPlan->Rename("Second");
	Project()->RegisterCreatedObject(KeyPlan);
	const FGuid Guid = KeyPlan->GetObjectId();
	KeyPlan->MarkAsGarbage();
	CollectGarbage();
	EXPECT_DEATH((void)Project()->FindObjectByGuid(Guid),
		std::string("Crashed Due To Dangling Pointer Object \"First\" \\(BFKeyPlanData\\) \\(") + AnyGuid + "\\)");
}
}
