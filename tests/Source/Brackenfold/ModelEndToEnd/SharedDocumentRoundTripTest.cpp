// The data owner as the owner of the shared document, end to end: the module's relay, a page peer
// on our engine, the world's own ticks. The page's new document is adopted, a native building
// reaches the page once the user is idle, the page's edits reach the model and are not written
// back, and a saved file opened in a fresh world gives the same project.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include <filesystem>

namespace
{
	using SharedDocumentRoundTrip = BFPageWorld::FPageWorldTest;

	TEST_F(SharedDocumentRoundTrip, TheModelAndThePageFollowEachOtherAndASavedFileOpensTheSameProject)
	{
		StartWorldOn("project-1");
		ASSERT_EQ(World->Project()->DesignOptions.size(), 1u);

		// The adopted project's first write (its design option) is out first: a write begun before the
		// user's activity reads the project when it runs and would carry the building with it.
		ASSERT_TRUE(TickUntil([&] { return PageHoldsDesignOption(World->Project()->DesignOptions.front()->GetObjectId()); }));

		// Native: the building reaches the page only once the user has been idle.
		UBFBuildingData* Building = nullptr;
		{
			FFrozenActivityClock Frozen;
			Tracker().MarkActivity();
			Building = AddNativeBuilding();
			World->Tick();
			EXPECT_EQ(PageBuilding(Page->caller_facing_json("project-1"), Building->GetObjectId()), nullptr);
		}
		ASSERT_TRUE(TickUntil([&] { return PageBuilding(Page->caller_facing_json("project-1"), Building->GetObjectId()) != nullptr; }));
		{
			const wefta::Any Root = Page->caller_facing_json("project-1");
			const wefta::Any* Written = PageBuilding(Root, Building->GetObjectId());
			ASSERT_NE(Written->find("defaultLevelHeight"), nullptr);
			EXPECT_EQ(Written->find("defaultLevelHeight")->as_number(), 350.0);
			ASSERT_NE(Written->find("levels"), nullptr);
			EXPECT_EQ(Written->find("levels")->as_array().size(), 2u);
		}

		// Page: a space type in the library and an image on the site.
		const FGuid SpaceTypeId = FGuid::NewGuid();
		const FGuid ImageId = FGuid::NewGuid();
		const FGuid AssetId = FGuid::NewGuid();
		Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
			const wefta::MapRef Library(Root.get("library")->as_branch());
			const wefta::MapRef SpaceTypes(Library.get("spaceTypes")->as_branch());
			SpaceTypes.insert_new_map(Txn, SpaceTypeId.ToString(),
				{{wefta::SharedString("_id"), wefta::Any::string(SpaceTypeId.ToString())},
					{wefta::SharedString("_type"), wefta::Any::string("spaceType")},
					{wefta::SharedString("displayName"), wefta::Any::string("Office")}});
			// The whole image, as the page writes it.
			const auto Number = [](double Value) { return wefta::InsertableValue(wefta::Any::number(Value)); };
			const auto Vector = [&](double X, double Y) { return wefta::InsertableValue::array({Number(X), Number(Y)}); };
			const wefta::MapRef Site(Root.get("site")->as_branch());
			Site.insert_new_map(Txn, "siteImage",
				{{wefta::SharedString("_id"), wefta::Any::string(ImageId.ToString())},
					{wefta::SharedString("_type"), wefta::Any::string("referenceUnderlayImage")},
					{wefta::SharedString("height"), Number(480)}, {wefta::SharedString("width"), Number(640)},
					{wefta::SharedString("pixelsPerMeter"), Number(20)}, {wefta::SharedString("rotationAngle"), Number(0)},
					{wefta::SharedString("origin"), Vector(0, 0)}, {wefta::SharedString("scaleReferenceLineStart"), Vector(0, 0)},
					{wefta::SharedString("scaleReferenceLineEnd"), Vector(100, 0)},
					{wefta::SharedString("asset"),
						wefta::InsertableValue::map({{wefta::SharedString("_weakType"), wefta::Any::string("assets::imageAsset")},
							{wefta::SharedString("_weakTarget"), wefta::Any::string(AssetId.ToString())}})}});
		});
		ASSERT_TRUE(TickUntil([&] {
			const UBFSiteData* Site = World->Project()->SitesData.empty() ? nullptr : World->Project()->SitesData.front().Get();
			return World->Project()->FindObjectByGuid<UBFSpaceTypeData>(SpaceTypeId) != nullptr && Site != nullptr
				&& Site->SiteImage != nullptr;
		}));
		EXPECT_EQ(World->Project()->FindObjectByGuid<UBFSpaceTypeData>(SpaceTypeId)->Name, "Office");
		EXPECT_EQ(World->Project()->SitesData.front()->SiteImage->GetObjectId(), ImageId);
		EXPECT_EQ(World->Project()->SitesData.front()->SiteImage->ImageAsssetId, AssetId);
		// Nothing of the page's comes back to it, however many turns go by.
		const int32 PageUpdates = Page->updates_seen("project-1");
		for (int32 Index = 0; Index < 30; ++Index)
		{
			World->Tick();
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		EXPECT_EQ(Page->updates_seen("project-1"), PageUpdates);

		// Save, answered as the page would; a fresh world opens the file, and the page builds the
		// document from what it was sent.
		std::string Saved;
		std::vector<uint8> Bytes;
		ASSERT_NO_FATAL_FAILURE(SaveAndOpenInAFreshWorld(File, Saved, Bytes));
		EXPECT_EQ(Bytes, BFProjectFile::ReadAll(File.string()).value());
		AdoptOn("project-2", &Bytes);
		EXPECT_EQ(ProjectForms(), Saved);
	}
}
