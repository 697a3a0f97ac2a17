// A world of the model tests whose data owner owns a page's shared document through the module's
// relay, with the page peer that edits it: adoption, ticks until a condition holds, a native
// building, and the project's forms as a file keeps them.
#pragma once

#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Json/Base64.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/ModelTestFixture.h"
#include "tests/Support/PageProjectDocument.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>
#include <string_view>
#include <thread>
#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/types/ArrayRef.h"

namespace BFPageWorld
{
	inline wefta::InsertableValue Number(double Value) { return wefta::InsertableValue(wefta::Any::number(Value)); }
	inline wefta::InsertableValue Text(const std::string& Value) { return wefta::InsertableValue(wefta::Any::string(Value)); }
	inline wefta::InsertableValue Coords(double X, double Y) { return wefta::InsertableValue::array({Number(X), Number(Y)}); }

	// A node's record as the page writes it.
	inline wefta::InsertableValue NodeMap(const FGuid& Id, double X, double Y)
	{
		using wefta::SharedString;
		return wefta::InsertableValue::map(
			{{SharedString("_id"), Text(Id.ToString())}, {SharedString("_type"), Text("node")}, {SharedString("coords"), Coords(X, Y)}});
	}

	// A value's JSON text, or "<absent>" where the document holds none.
	inline std::string Encoded(const wefta::Any* Value) { return Value != nullptr ? wefta::any::to_json_text(*Value) : std::string("<absent>"); }

	// The forms of a project's design options, buildings and sites, one a line.
	inline std::string DataObjectForms(const UBFProjectData& Project)
	{
		std::string Forms;
		for (const UBFTopLevelDesignOptionData* Option : Project.DesignOptions)
		{
			Forms += BFJsonUtils::ToJsonString(*Option) + "\n";
		}
		for (const UBFBuildingData* Building : Project.BuildingDesigns)
		{
			Forms += BFJsonUtils::ToJsonString(*Building) + "\n";
		}
		for (const UBFSiteData* Site : Project.SitesData)
		{
			Forms += BFJsonUtils::ToJsonString(*Site) + "\n";
		}
		return Forms;
	}

	// Steps into the page's copy: a map or array below a map, a map in an array.
	inline wefta::MapRef MapAt(const wefta::MapRef& Parent, std::string_view Key) { return wefta::MapRef(Parent.get(Key)->as_branch()); }

	inline wefta::ArrayRef ArrayAt(const wefta::MapRef& Parent, std::string_view Key) { return wefta::ArrayRef(Parent.get(Key)->as_branch()); }

	inline wefta::MapRef MapIn(const wefta::Transaction& Txn, const wefta::ArrayRef& Array, uint32_t Index)
	{
		return wefta::MapRef(Array.get(Txn, Index)->as_branch());
	}

	// A path of keys (an index for a number) into the page's copy, as JSON.
	inline const wefta::Any* Find(const wefta::Any& Root, std::initializer_list<std::string> Path)
	{
		const wefta::Any* At = &Root;
		for (const std::string& Step : Path)
		{
			if (At == nullptr)
			{
				return nullptr;
			}
			if (At->is(wefta::AnyKind::Array))
			{
				const std::size_t Index = std::stoul(Step);
				At = Index < At->as_array().size() ? &At->as_array()[Index] : nullptr;
			}
			else
			{
				At = At->find(Step);
			}
		}
		return At;
	}

	// A world of the model tests whose ticks run the shared document's turn.
	struct FWorld final : FBFModelTestFixture
	{
		void TestBody() override {}
		using FBFModelTestFixture::Owner;
		using FBFModelTestFixture::Project;
		using FBFModelTestFixture::Tick;
		using FBFModelTestFixture::TakeReports;
	};

	class FPageWorldTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Page = BFPageProjectDocument::StartModuleWithPagePeer();
			ASSERT_NE(Page, nullptr);
			File =
				std::filesystem::temp_directory_path() / ("bf-round-trip-" + FGuid::NewGuid().ToString(EGuidFormats::Digits) + ".korvexal");
		}

		void TearDown() override
		{
			World.reset();
			Page.reset();
			FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
			std::error_code Error;
			std::filesystem::remove(File, Error);
		}

		// A new world whose data owner has adopted the page's document of that id.
		void StartWorldOn(const std::string& DocumentId)
		{
			World = std::make_unique<FWorld>();
			AdoptOn(DocumentId);
		}

		// The world's data owner adopts the page's document of that id, which the page builds from a
		// file's bytes when there are some.
		void AdoptOn(const std::string& DocumentId, const std::vector<uint8>* FileBytes = nullptr)
		{
			Announced = 0;
			World->Owner()->OnNewOrLoadedProject.AddLambda([this] { ++Announced; });
			Page->serve(DocumentId);
			if (FileBytes != nullptr)
			{
				ASSERT_TRUE(Page->load(DocumentId, *FileBytes));
			}
			else
			{
				BFPageProjectDocument::WriteNewProject(*Page, DocumentId);
			}
			Page->announce(wefta::Any::string(DocumentId));
			ASSERT_TRUE(TickUntil([&] { return Announced > 0; }));
			// A few more turns: nothing else is adopted.
			for (int32 Index = 0; Index < 5; ++Index)
			{
				World->Tick();
			}
			EXPECT_EQ(Announced, 1);
		}

		template <typename ConditionType> bool TickUntil(ConditionType&& Condition)
		{
			return wait_until([&] {
				World->Tick();
				return Condition();
			});
		}

		// Turns until the document has nothing queued either way.
		void Settle()
		{
			FSharedStateDocument* Document = FSharedStateDocument::Get();
			for (int32 Index = 0; Index < 20; ++Index)
			{
				World->Tick();
				std::this_thread::sleep_for(std::chrono::milliseconds(2));
			}
			ASSERT_TRUE(TickUntil([&] { return !Document->HasIncomingPaths() && !Document->IsBusy(); })) << "the page's changes are taken";
			ASSERT_TRUE(TickUntil([&] { return World->Owner()->GetOutgoingChanges().empty() && !Document->IsBusy(); }))
				<< "the native writes are made";
		}

		static FBFUserActivityTracker& Tracker() { return BFInitializedSingleton<FBFUserActivityTracker>::Get(); }

		// The tracker reads a clock that stands still, so a slow turn of a loaded machine cannot pass for
		// the user's idle time; the platform's clock again when the scope ends, on which the activity
		// marked meanwhile lies long ago.
		struct FFrozenActivityClock
		{
			FTestEngineClock Clock{1.0};
			FFrozenActivityClock() { Tracker().SetClock(&Clock); }
			~FFrozenActivityClock() { Tracker().SetClock(nullptr); }
		};

		// A building of two levels on one key plan with a bay, placed on the first design option.
		UBFBuildingData* AddNativeBuilding()
		{
			UBFProjectData* Project = World->Project();
			UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
			Project->RegisterCreatedObject(Building);
			Building->SetDefaultLevelHeight(350.0f);
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			KeyPlan->KeyplanItems.Add(
				UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), false, {{0.0, 0.0}, {600.0, 0.0}}));
			for (const char* Name : {"Ground", "First"})
			{
				Building->AddLevel(UBFLevelData::CreateLevel(Project, Building, KeyPlan, Name));
			}
			Building->BindDataEvents(Project);
			Project->BuildingDesigns.emplace_back(Building);
			UBFDesignCanvas* Canvas = Project->DesignOptions.front()->Canvas;
			UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Canvas);
			Project->RegisterCreatedObject(Placement);
			Placement->BuildingName = "Tower";
			Placement->BuildingDesign = Building;
			Canvas->AddPlaceableData(Placement);
			Project->UpdateSharedState();
			return Building;
		}

		// Whether the page's copy lists the design option.
		bool PageHoldsDesignOption(const FGuid& Id) const
		{
			const wefta::Any Root = Page->caller_facing_json("project-1");
			const wefta::Any* Options = Root.find("designOptions");
			if (Options == nullptr || !Options->is(wefta::AnyKind::Array))
			{
				return false;
			}
			for (const wefta::Any& Option : Options->as_array())
			{
				const wefta::Any* OptionId = Option.find("_id");
				if (OptionId != nullptr && OptionId->is(wefta::AnyKind::String) && OptionId->as_string() == Id.ToString())
				{
					return true;
				}
			}
			return false;
		}

		const wefta::Any* PageBuilding(const wefta::Any& Root, const FGuid& Id) const
		{
			const wefta::Any* Buildings = Root.find("buildingDesigns");
			return Buildings != nullptr ? Buildings->find(Id.ToString()) : nullptr;
		}

		// Saves the project to File, answered as the page would, and opens the file in a fresh world:
		// OutSaved takes the project's forms before the save, OutBytes the file as the page was sent it.
		void SaveAndOpenInAFreshWorld(const std::filesystem::path& File, std::string& OutSaved, std::vector<uint8>& OutBytes)
		{
			World->Owner()->CurrentProjectFilePath = File.string();
			World->Owner()->OnProjectSaveRequestedCrdt.AddLambda([this](int32 SaveTime) { World->Owner()->SaveSharedDocument(SaveTime); });
			ASSERT_TRUE(World->Owner()->SaveProjectData());
			ASSERT_TRUE(TickUntil([&] { return std::filesystem::exists(File); }));
			OutSaved = ProjectForms();
			World.reset();

			World = std::make_unique<FWorld>();
			std::string FileBase64;
			World->Owner()->OnProjectLoadFromFileRequestedCrdt.AddLambda(
				[&](std::shared_ptr<FJsonObject> Request) { FileBase64 = Request->GetStringField("fileBase64"); });
			ASSERT_TRUE(World->Owner()->LoadProjectDataFromFile(File.string()));
			std::optional<std::vector<uint8>> Bytes = FBase64::Decode(FileBase64);
			ASSERT_TRUE(Bytes.has_value());
			OutBytes = std::move(*Bytes);
		}

		// The forms of the project's design options, buildings and sites, and its schema object with
		// the build number and the save stamp left out.
		std::string ProjectForms() const
		{
			UBFProjectData* Project = World->Project();
			std::string Forms = DataObjectForms(*Project);
			std::shared_ptr<BFSchema::project> Object = FBFCrdtMapping::WriteProject(*Project);
			Object->LastSaveTimestamp = 0;
			Object->CadBuildNumber.reset();
			Object->CurrentFilename.reset();
			const std::shared_ptr<FJsonObject> Json = BFSchema::ToJsonObject(Object);
			DropPageOwnedFields(*Json);
			return BlankIdsTheFileDoesNotKeep(Forms + BFJsonUtils::ObjectToString(Json));
		}

		// Ids that no file keeps: a role component has none in the document (its form names it twice,
		// as itself and as the owner of its properties), a bay's assembly takes a new instance id (and
		// the ids of its properties with it) each time it is read, and the error list is made anew by
		// the next analysis.
		static std::string BlankIdsTheFileDoesNotKeep(std::string Forms)
		{
			constexpr std::size_t IdLength = 32;
			// The id right after each of these.
			for (const std::string_view Before : {R"("RoleComponent":{"Guid":")", R"("PrimaryObjectSet":[{"Guid":")", R"("assembly":{"_id":")",
					 R"("errorList":{"_id":")"})
			{
				for (std::size_t At = Forms.find(Before); At != std::string::npos; At = Forms.find(Before, At + 1))
				{
					Forms.erase(At + Before.size(), IdLength);
				}
			}
			// The id right before this.
			const std::string_view After = R"(","_type":"properties::)";
			for (std::size_t At = Forms.find(After); At != std::string::npos; At = Forms.find(After, At + 1))
			{
				if (At >= IdLength)
				{
					Forms.erase(At - IdLength, IdLength);
					At -= IdLength;
				}
			}
			return Forms;
		}

		// What the application never writes into the document (the page's own parts) is made anew by
		// every write of a project object.
		static void DropPageOwnedFields(FJsonObject& Json)
		{
			for (const char* Name : {"library", "assets", "metrics", "projectDetails", "lastUsedAssemblies",
					 "lastUsedReferenceUnderlayImage", "defaultSpaceType", "gravitySolverSettings"})
			{
				Json.RemoveField(Name);
			}
			for (const FJsonObjectField& Field : Json.Values())
			{
				std::shared_ptr<FJsonObject> Nested;
				if (Field.Value != nullptr && Field.Value->TryGetObject(Nested) && Nested != nullptr)
				{
					DropPageOwnedFields(*Nested);
				}
				const FJsonValueArrayType* Array = nullptr;
				if (Field.Value != nullptr && Field.Value->TryGetArray(Array) && Array != nullptr)
				{
					for (const std::shared_ptr<FJsonValue>& Element : *Array)
					{
						if (Element != nullptr && Element->TryGetObject(Nested) && Nested != nullptr)
						{
							DropPageOwnedFields(*Nested);
						}
					}
				}
			}
		}

		std::unique_ptr<PagePeer> Page;
		std::unique_ptr<FWorld> World;
		int32 Announced = 0;
		std::filesystem::path File;
	};

	// A world with one native building the page already shows, and that building's key plan.
	class FPageBuildingTest : public FPageWorldTest
	{
	protected:
		void SetUp() override
		{
			FPageWorldTest::SetUp();
			StartWorldOn("project-1");
			Building = AddNativeBuilding();
			ASSERT_TRUE(TickUntil([&] { return PageBuilding(Page->caller_facing_json("project-1"), Building->GetObjectId()) != nullptr; }));
			KeyPlan = Building->GetKeyPlans().front();
		}

		UBFBuildingData* Building = nullptr;
		UBFKeyPlanData* KeyPlan = nullptr;
	};
}
