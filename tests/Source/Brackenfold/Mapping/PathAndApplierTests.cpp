// Change paths of the data objects, their resolvers, and the appliers of key plans and sites.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Checks the paths that the objects of the scripted project give for themselves. The helpers look
// objects up on each call, so they follow edits to the project. They take the first building, its
// first key plan and that key plan's first canvas item, which has to be a polyline.
class Paths : public FBFModelTestFixture
{
protected:
	Paths()
	{
		BFDataSample::MakeScriptedProject(*Project());
		Broker()->RequestSnapshotUpdate();
	}

	UBFBuildingData* Building() const { return Project()->BuildingDesigns.front(); }
	UBFKeyPlanData* SharedKeyPlan() const { return Building()->GetKeyPlans().front(); }
	UBFPolyLineData* SpacePolyline() const { return Cast<UBFPolyLineData>(SharedKeyPlan()->KeyplanItems.GetAllItems()[0].Get()); }

	// The segments as text: keys as they are, indices in brackets.
	static std::vector<std::string> Texts(const FBFCrdtChangePath& Path)
	{
		std::vector<std::string> Out;
		for (const FBFCrdtPathSegment& Segment : Path.Segments)
		{
			// Kind 0 carries a key and the other kind an index, so only the matching optional is
			// read. The brackets keep the two apart in the expected texts: index 2 becomes "[2]",
			// while a key "2" would stay "2".
			Out.push_back(Segment.Kind == 0 ? *Segment.Key : "[" + std::to_string(*Segment.Index) + "]");
		}
		return Out;
	}

	// The resolver of the path's last level, asked about the current project.
	bool ResolvesLast(const FBFCrdtChangePath& Path) const { return Path.Resolvers.back()(Project()); }

	// Counted up by the subscription that the derived fixture sets up; the tests of this fixture
	// leave it at zero.
	int32 Publications = 0;
};
}

TEST_F(Paths, EachObjectNamesItsPlace)
{
	// This local hides the method of the same name, which is why the table below calls it through
	// this.
	const std::string Building = this->Building()->GetObjectId().ToString();
	const std::string KeyPlan = SharedKeyPlan()->GetObjectId().ToString();
	const std::string Polyline = SpacePolyline()->GetObjectId().ToString();
	// Buildings, key plans and polylines are addressed by id, levels and design options by their
	// position in the list. The project is the root, so its path has no segments at all.
	const struct
	{
		const char* Name;
		FBFCrdtChangePath Path;
		std::vector<std::string> Expected;
	} Cases[] = {
		{"project", Project()->GetChangePath(), {}},
		{"design option", Project()->DesignOptions[0]->GetChangePath(), {"designOptions", "[0]"}},
		{"building", this->Building()->GetChangePath(), {"buildingDesigns", Building}},
		{"key plan", SharedKeyPlan()->GetChangePath(), {"buildingDesigns", Building, "keyPlans", KeyPlan}},
		{"level", this->Building()->GetLevels()[2]->GetChangePath(), {"buildingDesigns", Building, "levels", "[2]"}},
		{"polyline", SpacePolyline()->GetChangePath(), {"buildingDesigns", Building, "keyPlans", KeyPlan, "canvasItems", Polyline}},
		{"site", Project()->SitesData[0]->GetChangePath(), {"site"}},
		{"app state", Project()->AppState->GetChangePath(), {"appState"}},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Texts(Case.Path), Case.Expected) << Case.Name;
		EXPECT_EQ(Case.Path.ProjectId, Project()->GetObjectId()) << Case.Name;
		// Writers and resolvers run parallel to the segments, one per level. The checks below
		// index all three together, so a mismatch has to stop the test here.
		ASSERT_EQ(Case.Path.Writers.size(), Case.Path.Segments.size()) << Case.Name;
		ASSERT_EQ(Case.Path.Resolvers.size(), Case.Path.Segments.size()) << Case.Name;
		EXPECT_TRUE(Case.Path.HasRoot()) << Case.Name;
		// The project's path is empty, and calling back() on its empty vectors would be undefined.
		if (!Case.Path.Segments.empty())
		{
			EXPECT_TRUE(ResolvesLast(Case.Path)) << Case.Name;
			ASSERT_NE(Case.Path.Writers.back()(), nullptr) << Case.Name;
		}
		// The key that precedes an id or index is never written on its own.
		for (std::size_t Index = 0; Index + 1 < Case.Path.Segments.size(); ++Index)
		{
			// For the level path this picks "buildingDesigns" at 0 and "levels" at 2, since an
			// index follows the latter. For the polyline path it picks 0 and 2 but not
			// "canvasItems" at 4, which is followed by an id and is not checked here.
			if (Case.Path.Segments[Index + 1].Kind == 1 || Case.Path.Segments[Index].Key == "buildingDesigns" || Case.Path.Segments[Index].Key == "keyPlans")
			{
				EXPECT_FALSE(Case.Path.Writers[Index]) << Case.Name << " " << Index;
			}
		}
	}
	EXPECT_EQ(Project()->GetChangePath().RootWriter()->GetTypeId(), BFSchema::project::StaticTypeId);
	// Resolving inside a building that is not stashed leaves it alone.
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(Paths, ALevelOrOptionThatMovedNoLongerResolves)
{
	UBFLevelData* Removed = Building()->GetLevels()[2];
	// The path has to be taken while the level is still in the list, because it records the
	// position, here 2.
	const FBFCrdtChangePath LevelPath = Removed->GetChangePath();
	ASSERT_TRUE(ResolvesLast(LevelPath));
	Building()->RemoveLevel(Removed);
	EXPECT_FALSE(ResolvesLast(LevelPath));
	// The building's level, above the removed one, still resolves and writes the building.
	EXPECT_TRUE(LevelPath.Resolvers[1](Project()));

	BFDataSample::FBuilder Build(*Project());
	UBFTopLevelDesignOptionData* Other = Build.Make<UBFTopLevelDesignOptionData>(Project());
	// The new option goes in front so that the scripted one moves to position 1 and there are two
	// to swap. After the swap, position 1 holds the other option, and the path built for "[1]"
	// must stop resolving.
	Project()->DesignOptions.insert(Project()->DesignOptions.begin(), Other);
	const FBFCrdtChangePath Moved = Project()->DesignOptions[1]->GetChangePath();
	EXPECT_TRUE(ResolvesLast(Moved));
	std::swap(Project()->DesignOptions[0], Project()->DesignOptions[1]);
	EXPECT_FALSE(ResolvesLast(Moved));
}

TEST_F(Paths, APolylineOfAnotherOwnerReportsAndHasNoRoot)
{
	// The polyline belongs to the project instead of a key plan, so its path can only name
	// "canvasItems" and its own id.
	UBFPolyLineData* Stray = MakePolyline(Project(), nullptr, 2);
	// Drops whatever was reported during the setup, so that the count below covers the path call
	// alone.
	TakeReports();
	const FBFCrdtChangePath Path = Stray->GetChangePath();
	ASSERT_EQ(TakeReports().size(), 1u);
	EXPECT_EQ(Texts(Path), (std::vector<std::string>{"canvasItems", Stray->GetObjectId().ToString()}));
	EXPECT_FALSE(Path.HasRoot());
}

TEST_F(Paths, AnItemsPathFollowsWhatItsKeyPlanIsAndWhereItLies)
{
	UBFKeyPlanData* KeyPlan = SharedKeyPlan();
	UBFPolyLineData* Polyline = SpacePolyline();
	UBFBuildingData* First = Building();
	UBFBuildingData* Second = MakeRegistered<UBFBuildingData>(Project());
	Second->BuildingDescription = "second";
	Project()->BuildingDesigns.emplace_back(Second);
	// Another object under the first building's id, as a restored copy would be.
	UBFBuildingData* Copy = MakeRegistered<UBFBuildingData>(Project());
	Copy->BuildingDescription = "copy";
	// The key plan has to leave its old building before the rename, since the owner is looked up
	// through the object it is nested in. After the rename that lookup would already give the new
	// building.
	auto MoveKeyPlan = [KeyPlan](UBFBuildingData* To) {
		KeyPlan->GetOwningBuilding()->RemoveKeyPlan(KeyPlan);
		KeyPlan->Rename(nullptr, To);
		To->AddKeyPlan(KeyPlan);
	};
	// The cases run in order on the same objects and build on each other: moving back to the first
	// building only means something after the move to the second.
	const struct
	{
		const char* Name;
		std::function<void()> Change;
	} Cases[] = {
		{"the key plan takes a new id", [KeyPlan] { KeyPlan->RegisterAsNewObject(); }},
		{"its building takes a new id", [First] { First->RegisterAsNewObject(); }},
		{"the project takes a new id", [this] { Project()->SetObjectId(FGuid::NewGuid()); }},
		{"the key plan moves to another building", [&] { MoveKeyPlan(Second); }},
		{"the key plan moves back", [&] { MoveKeyPlan(First); }},
		{"the key plan moves into another building of its building's id",
			[&] {
				// With both buildings under one id, the segments read the same before and after
				// the move. Only the description that the writer gives, "copy", shows which
				// building the path was built on.
				Copy->SetObjectId(First->GetObjectId());
				MoveKeyPlan(Copy);
			}},
	};
	for (const auto& Case : Cases)
	{
		// The key plan's path is built before the change.
		(void)Polyline->GetChangePath();
		Case.Change();
		const FBFCrdtChangePath Path = Polyline->GetChangePath();
		// Read after the change, so the expected ids and description are those of the current
		// owner.
		const UBFBuildingData* Owning = KeyPlan->GetOwningBuilding();
		EXPECT_EQ(Texts(Path), (std::vector<std::string>{"buildingDesigns", Owning->GetObjectId().ToString(), "keyPlans", KeyPlan->GetObjectId().ToString(),
								   "canvasItems", Polyline->GetObjectId().ToString()}))
			<< Case.Name;
		EXPECT_EQ(Path.ProjectId, Project()->GetObjectId()) << Case.Name;
		ASSERT_EQ(Path.Writers.size(), 6u) << Case.Name;
		// Level 1 is the building's id, the first level of this path that writes a record.
		const auto Written = std::dynamic_pointer_cast<BFSchema::building>(Path.Writers[1]());
		ASSERT_NE(Written, nullptr) << Case.Name;
		EXPECT_EQ(Written->Description, Owning->BuildingDescription) << Case.Name;
	}
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(Paths, AKeyPlanOfNoBuildingReportsAtEveryPath)
{
	// Only the nesting changes. The building still lists the key plan, so the helpers keep finding
	// it.
	SharedKeyPlan()->Rename(nullptr, Project());
	TakeReports();
	EXPECT_FALSE(SharedKeyPlan()->GetChangePath().HasRoot());
	EXPECT_FALSE(SpacePolyline()->GetChangePath().HasRoot());
	// One report for each of the two calls: the polyline's path reports again although the key
	// plan's path already did.
	EXPECT_EQ(TakeReports().size(), 2u);
}

TEST_F(Paths, SegmentsCompareWithoutCase)
{
	EXPECT_EQ(FBFCrdtPathSegment::MakeKey("KeyPlans"), FBFCrdtPathSegment::MakeKey("keyplans"));
	EXPECT_FALSE(FBFCrdtPathSegment::MakeKey("0") == FBFCrdtPathSegment::MakeIndex(0));
}

namespace
{
// Adds an underlay image to the shared key plan and counts the publications about that key plan,
// so the tests can tell an applied change from one that did nothing.
class Appliers : public Paths
{
protected:
	Appliers()
	{
		// Delivery is not deferred to the end of an event, because the tests compare the count
		// right after each update.
		Broker()->Subscribe(Project(), FGuid(1, 2, 3, 4))
			.WithObjectFilter(SharedKeyPlan())
			.OnChangeTypes(512)
			.SetDeferToEventEnd(false)
			.SetCallback([this](UBFBaseDataObject*) { ++Publications; })
			.Done();
		Image = MakeRegistered<UBFReferenceUnderlayImageData>(SharedKeyPlan());
		Image->PixelsPerMeter = 20.0;
		SharedKeyPlan()->UnderlayImageData = Image;
		Broker()->RequestSnapshotUpdate();
	}

	UBFReferenceUnderlayImageData* Image = nullptr;
};
}

TEST_F(Appliers, AKeyPlanWithoutImageDropsItsImage)
{
	// The record is written from the key plan itself, so the missing image is the only difference
	// to apply.
	auto Written = SharedKeyPlan()->WriteCrdtObject();
	Written->UnderlayImage.reset();
	SharedKeyPlan()->UpdateFromCrdt(Written, {});
	EXPECT_EQ(SharedKeyPlan()->UnderlayImageData, nullptr);
	EXPECT_TRUE(Image->IsBeingDeleted());
	EXPECT_EQ(Publications, 1);
	SharedKeyPlan()->UpdateFromCrdt(Written, {});
	EXPECT_EQ(Publications, 1) << "nothing to drop the second time";
}

TEST_F(Appliers, AChangedImageIsANewObjectUnderTheSameId)
{
	auto Written = SharedKeyPlan()->WriteCrdtObject();
	// 25 is exact in both float and double, so the exact comparison below holds after the
	// conversion.
	Written->UnderlayImage->PixelsPerMeter = 25.0f;
	SharedKeyPlan()->UpdateFromCrdt(Written, {});
	UBFReferenceUnderlayImageData* Replacement = SharedKeyPlan()->UnderlayImageData;
	ASSERT_NE(Replacement, nullptr);
	EXPECT_NE(Replacement, Image);
	EXPECT_EQ(Replacement->GetObjectId(), Image->GetObjectId());
	EXPECT_EQ(Replacement->PixelsPerMeter, 25.0);
	EXPECT_TRUE(Image->IsBeingDeleted());
	// The registry names the live replacement, not the deleted image.
	EXPECT_EQ(Project()->FindObjectByGuid(Image->GetObjectId()), Replacement);
	EXPECT_EQ(Publications, 1);
}

TEST_F(Appliers, ASiteWithoutImageInTheDocumentDeletesItsImageAndSetsNone)
{
	UBFSiteData* Site = Project()->SitesData.front();
	UBFReferenceUnderlayImageData* SiteImage = MakeRegistered<UBFReferenceUnderlayImageData>(Site);
	Site->SiteImage = SiteImage;
	// Both events add to one counter, so the expected numbers are totals over the two.
	int32 Broadcasts = 0;
	Site->OnSiteImageSet.AddLambda([&Broadcasts](UBFReferenceUnderlayImageData*) { ++Broadcasts; });
	Site->OnChanged.AddLambda([&Broadcasts](UBFBaseDataObject*) { ++Broadcasts; });

	// The record matches the site as it stands, yet applying it still puts a new image object in
	// place of the old one.
	Site->UpdateFromCrdt(FBFCrdtMapping::WriteSite(*Site), {});
	UBFReferenceUnderlayImageData* Replacement = Site->SiteImage;
	EXPECT_NE(Replacement, SiteImage);
	EXPECT_EQ(Broadcasts, 2);

	auto Cleared = FBFCrdtMapping::WriteSite(*Site);
	Cleared->SiteImage.reset();
	Site->UpdateFromCrdt(Cleared, {});
	EXPECT_EQ(Site->SiteImage, nullptr);
	EXPECT_TRUE(Replacement->IsBeingDeleted());
	// The attached image's removal tells of the change once; no image is set.
	EXPECT_EQ(Broadcasts, 3);
}
