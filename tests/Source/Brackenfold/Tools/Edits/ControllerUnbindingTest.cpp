// What the page controllers remove when a tool state ends, and the data sources a set of objects
// has in common.
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingPlacementController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFDataSourceQuery.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFKeyplanDataController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "tests/Support/ControllerTestSupport.h"
#include "tests/Support/ModelTestFixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
	// The events a controller's wrapper may have handlers on, each also carrying a bystander's.
	class ControllerUnbinding : public FBFModelTestFixture
	{
	protected:
		// Checks which handlers a page controller removes in UnbindDataEvents, and which data
		// sources are left when several objects must share them. The first fixture binds recording
		// handlers to seven events, for the controller's wrapper and for a bystander, and fires
		// them before and after unbinding; the names that stop appearing are what the controller
		// removed. Watch does the binding, so it has to run before the unbinding, while the
		// function it returns can be run repeatedly. The second fixture builds two buildings with
		// levels and key plans and queries the choices of the key plan property for different sets
		// of objects.
		ControllerUnbinding()
		{
			// Two objects of the same class, so a removal has to go by the bound object to spare
			// the bystander.
			Page = NewObject<UBFHTMLUI>(World());
			Bystander = NewObject<UBFHTMLUI>(World());
			Owner()->ProjectEvents = NewObject<UBFProjectEventGroup>(Owner());
		}

		// Controllers are made on Page because the probes listen to that page's class events; a
		// controller made on the world has none.
		template <typename T> T* MakeController() { return MakeWrappedController<T>(Page, nullptr); }

		// Hides an event's type behind two functions, so that events with and without a broadcast
		// argument can go through the same loop.
		struct FProbe
		{
			std::string Name;
			std::function<void(UObject*, std::function<void()>)> Bind;
			std::function<void()> Fire;
		};

		// The probes keep raw pointers to events of Page and of the project's event group, so they
		// can be used only while both exist.
		std::vector<FProbe> Probes()
		{
			std::vector<FProbe> Result;
			for (UClass* Class : {UBFLevelData::StaticClass(), UBFBuildingData::StaticClass(), UBFBuildingPlacementData::StaticClass(),
					 UBFTopLevelDesignOptionData::StaticClass(), UBFKeyPlanData::StaticClass()})
			{
				// The address is kept while events of further classes are requested, so an event
				// must stay in place when another one is added.
				FBFClassDelegateMap::FClassChangeEvent* Event = &Page->GetClassChangeEvent(Class);
				Result.push_back({Class->GetName(), [Event](UObject* By, std::function<void()> Run) { Event->AddWeakLambda(By, Run); },
					[Event] { Event->Broadcast(); }});
			}
			UBFProjectEventGroup* Events = Owner()->ProjectEvents;
			// The project's events carry a string; the handlers bound here ignore it, so its text
			// does not matter.
			Result.push_back({"OnBuildingsChanged",
				[Events](UObject* By, std::function<void()> Run) { Events->OnBuildingsChanged.AddWeakLambda(By, Run); },
				[Events] { Events->OnBuildingsChanged.Broadcast("test"); }});
			Result.push_back({"OnDesignOptionsChanged",
				[Events](UObject* By, std::function<void()> Run) { Events->OnDesignOptionsChanged.AddWeakLambda(By, Run); },
				[Events] { Events->OnDesignOptionsChanged.Broadcast("test"); }});
			return Result;
		}

		// Binds a wrapper handler and a bystander handler to every probe; returns the names of the
		// wrapper handlers that still run, after checking that every bystander handler still does.
		std::function<std::set<std::string>()> Watch(UBFBindingsController& Controller)
		{
			// Shared ownership, because the bound handlers and the returned function go on using
			// the set after this call has ended.
			auto Ran = std::make_shared<std::set<std::string>>();
			std::vector<FProbe> All = Probes();
			for (const FProbe& Probe : All)
			{
				// The name is copied into the handler, since the local list of probes is gone by
				// the time the event fires.
				Probe.Bind(Controller.GetWrapper(), [Ran, Name = Probe.Name] { Ran->insert(Name); });
				Probe.Bind(Bystander, [Ran, Name = Probe.Name] { Ran->insert("bystander " + Name); });
			}
			return [Ran, All] {
				// Each run starts empty, so the result tells what ran this time and not what ran
				// earlier.
				Ran->clear();
				std::set<std::string> Wrapper;
				for (const FProbe& Probe : All)
				{
					Probe.Fire();
					// The bystander's entry proves that the event really fired; a missing wrapper
					// entry then means a removed handler.
					EXPECT_TRUE(Ran->contains("bystander " + Probe.Name)) << Probe.Name;
					if (Ran->contains(Probe.Name))
					{
						Wrapper.insert(Probe.Name);
					}
				}
				return Wrapper;
			};
		}

		// Starts from all seven probe names and takes the given ones out: an empty argument leaves
		// seven, {"BFLevelData"} leaves six. Each erase must hit exactly one name, so a misspelt
		// or unknown name in a test's table fails here and does not pass unnoticed. A new probe
		// needs its name in this list too.
		static std::set<std::string> AllBut(std::set<std::string> Removed)
		{
			std::set<std::string> Kept{"BFLevelData", "BFBuildingData", "BFBuildingPlacementData", "BFTopLevelDesignOptionData",
				"BFKeyPlanData", "OnBuildingsChanged", "OnDesignOptionsChanged"};
			for (const std::string& Name : Removed)
			{
				EXPECT_EQ(Kept.erase(Name), 1u) << Name;
			}
			return Kept;
		}

		// Unbinds twice: the second call finds nothing left to remove. The controller's subscription
		// to the project's replacement stays.
		void UnbindTwice(UBFBindingsController& Controller)
		{
			// Stands in for the subscription that must survive. RemoveAll returns how many
			// handlers it took: 1 means that this one is still there, 0 would mean that the
			// unbinding took it as well. The removal also leaves the owner without this handler
			// for the next controller.
			Owner()->OnProjectDataChanged.AddWeakLambda(Controller.GetWrapper(), [](UBFProjectData*, UBFProjectData*) {});
			Controller.UnbindDataEvents();
			Controller.UnbindDataEvents();
			EXPECT_EQ(Owner()->OnProjectDataChanged.RemoveAll(Controller.GetWrapper()), 1);
		}

		UBFHTMLUI* Page = nullptr;
		UBFHTMLUI* Bystander = nullptr;
	};

	TEST_F(ControllerUnbinding, EachControllerRemovesItsWrappersHandlersOfItsOwnEventsOnly)
	{
		// Make is a function, so each controller comes into being inside the loop, just before it
		// is watched.
		struct FCase
		{
			const char* Name;
			std::function<UBFBindingsController*()> Make;
			// The probe names that must fall silent after unbinding; the empty set of the context
			// menu means that all seven keep running.
			std::set<std::string> Removed;
		};
		const FCase Cases[] = {
			{"building", [this] { return MakeController<FBFBuildingController>(); }, {"BFLevelData", "BFBuildingData"}},
			{"building placement", [this] { return MakeController<FBFBuildingPlacementController>(); },
				{"OnBuildingsChanged", "BFBuildingPlacementData"}},
			{"design option", [this] { return MakeController<FBFDesignOptionController>(); },
				{"OnDesignOptionsChanged", "BFTopLevelDesignOptionData"}},
			{"key plan", [this] { return MakeController<FBFKeyplanDataController>(); }, {"BFKeyPlanData"}},
			{"level", [this] { return MakeController<FBFLevelController>(); }, {"BFLevelData"}},
			{"context menu", [this] { return MakeController<FBFContextMenuController>(); }, {}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			UBFBindingsController* Controller = Case.Make();
			// Each Watch records into a set of its own, so handlers still bound from earlier cases
			// do not mix into this one's result.
			const auto StillRunning = Watch(*Controller);
			// The baseline: all seven wrapper handlers run before unbinding, so a name missing
			// afterwards was removed by the controller.
			EXPECT_EQ(StillRunning(), AllBut({}));
			UnbindTwice(*Controller);
			EXPECT_EQ(StillRunning(), AllBut(Case.Removed));
		}
	}

	// These delegates are slots on the controller itself, unlike the shared events above, so the
	// test asks IsBound and needs no bystander. The handlers of the first three controllers do
	// nothing, as only their presence counts.
	TEST_F(ControllerUnbinding, DelegatesAreUnboundButTheContextMenuKeepsItsDelete)
	{
		FBFLevelController* Levels = MakeController<FBFLevelController>();
		Levels->OnAddLevelRequested.BindLambda([](UBFBuildingData*) -> UBFLevelData* { return nullptr; });
		FBFDesignOptionController* Options = MakeController<FBFDesignOptionController>();
		Options->OnAddDesignOptionRequested.BindLambda([]() -> UBFTopLevelDesignOptionData* { return nullptr; });
		FBFBuildingController* Buildings = MakeController<FBFBuildingController>();
		Buildings->OnBuildingEvent.BindLambda([](UBFBuildingData*) {});
		for (UBFBindingsController* Controller : std::initializer_list<UBFBindingsController*>{Levels, Options, Buildings})
		{
			UnbindTwice(*Controller);
		}
		EXPECT_FALSE(Levels->OnAddLevelRequested.IsBound());
		EXPECT_FALSE(Options->OnAddDesignOptionRequested.IsBound());
		EXPECT_FALSE(Buildings->OnBuildingEvent.IsBound());

		FBFContextMenuController* Menu = MakeController<FBFContextMenuController>();
		// Counts real calls, since the delete slot has to work after unbinding and not merely
		// report that it is bound.
		int32 Deleted = 0;
		Menu->OnDeleteObject.BindLambda([&Deleted](UBFBaseDataObject*) { ++Deleted; });
		Menu->OnFocusLevel.BindLambda([](UBFLevelData*, UBFBuildingPlacementData*) {});
		Menu->OnFocusBuilding.BindLambda([](UBFBuildingPlacementData*) {});
		Menu->OnFocusDesignOption.BindLambda([](UBFTopLevelDesignOptionData*) {});
		Menu->OnDuplicateBuilding.BindLambda([](UBFBuildingPlacementData*) {});
		Menu->OnDuplicateDesignOption.BindLambda([](UBFTopLevelDesignOptionData*) {});
		Menu->OnRenameLevel.BindLambda([](UBFLevelData*, const FText&) {});
		Menu->OnRenameBuilding.BindLambda([](UBFBuildingPlacementData*, const FText&) {});
		Menu->OnRenameDesignOption.BindLambda([](UBFTopLevelDesignOptionData*, const FText&) {});
		Menu->OnAssignKeyPlan.BindLambda([](UBFLevelData*, UBFKeyPlanData*) {});
		// The five slots with this one signature are bound through pointers; a slot with other
		// parameters needs a line of its own, as above.
		for (TDelegate<void(UBFLevelData*)>* Slot : {&Menu->OnCreateAndAssignNewKeyPlan, &Menu->OnAddLevelAbove, &Menu->OnAddLevelBelow,
				 &Menu->OnMoveLevelUp, &Menu->OnMoveLevelDown})
		{
			Slot->BindLambda([](UBFLevelData*) {});
		}
		UnbindTwice(*Menu);
		EXPECT_FALSE(Menu->OnFocusLevel.IsBound());
		EXPECT_FALSE(Menu->OnFocusBuilding.IsBound());
		EXPECT_FALSE(Menu->OnFocusDesignOption.IsBound());
		EXPECT_FALSE(Menu->OnDuplicateBuilding.IsBound());
		EXPECT_FALSE(Menu->OnDuplicateDesignOption.IsBound());
		EXPECT_FALSE(Menu->OnRenameLevel.IsBound());
		EXPECT_FALSE(Menu->OnRenameBuilding.IsBound());
		EXPECT_FALSE(Menu->OnRenameDesignOption.IsBound());
		EXPECT_FALSE(Menu->OnAssignKeyPlan.IsBound());
		for (TDelegate<void(UBFLevelData*)>* Slot : {&Menu->OnCreateAndAssignNewKeyPlan, &Menu->OnAddLevelAbove, &Menu->OnAddLevelBelow,
				 &Menu->OnMoveLevelUp, &Menu->OnMoveLevelDown})
		{
			EXPECT_FALSE(Slot->IsBound());
		}
		// An ASSERT, because Execute on the next line needs a bound delegate.
		ASSERT_TRUE(Menu->OnDeleteObject.IsBound());
		// Null is enough here: the handler ignores its argument and just counts.
		Menu->OnDeleteObject.Execute(nullptr);
		EXPECT_EQ(Deleted, 1);
	}

	TEST_F(ControllerUnbinding, AControllerWithoutAPageHasNoClassEvents)
	{
		// The world takes the place of the page, so the controller finds no page to ask for class
		// events.
		FBFLevelController* Loose = MakeWrappedController<FBFLevelController>(World(), nullptr);
		EXPECT_EQ(Loose->GetClassChangeEvent(UBFLevelData::StaticClass()), nullptr);
		// Unbinding has to get through the null class event; returning normally is the whole
		// check.
		Loose->UnbindDataEvents();
		FBFLevelController* Paged = MakeController<FBFLevelController>();
		// Compares addresses: the controller must hand out the page's own event, because handlers
		// bound to a copy would not hear its broadcasts.
		EXPECT_EQ(Paged->GetClassChangeEvent(UBFLevelData::StaticClass()), &Page->GetClassChangeEvent(UBFLevelData::StaticClass()));
	}
}

namespace
{
	// Two levels of a building with two key plans, a level of another building with one.
	class CommonDataSources : public FBFModelTestFixture
	{
	protected:
		// The first building gets key plans A and B and the second gets C, so the buildings have
		// no key plan in common. Lower and Upper are assigned different plans of the same
		// building, which separates the plan a level has from the plans it may choose.
		CommonDataSources()
		{
			for (UBFBuildingData** Building : {&First, &Second})
			{
				*Building = MakeRegistered<UBFBuildingData>(Project());
				Project()->BuildingDesigns.emplace_back(*Building);
			}
			for (const char* Name : {"A", "B"})
			{
				First->AddKeyPlan(UBFKeyPlanData::CreateKeyPlan(Project(), First, Name));
			}
			Second->AddKeyPlan(UBFKeyPlanData::CreateKeyPlan(Project(), Second, "C"));
			Lower = First->AddLevel("Lower", First->GetKeyPlans()[0]);
			Upper = First->AddLevel("Upper", First->GetKeyPlans()[1]);
			Elsewhere = Second->AddLevel("Elsewhere", Second->GetKeyPlans()[0]);
			// The property is looked up by its display name on a real level. If no record matches,
			// KeyPlanProperty keeps its default, which the test's first ASSERT catches.
			for (const FBFPropertyRecord& Record : Lower->GetPropertyRecords())
			{
				if (Record.DisplayName == "Key Plan")
				{
					KeyPlanProperty = Record;
				}
			}
		}

		// The friendly names of the common data sources, after checking each entry's fields in order.
		std::vector<std::string> Collect(std::vector<UObject*> Sources)
		{
			FBFDataSourceQuery Query;
			Query.Sources = std::move(Sources);
			Query.Property = KeyPlanProperty;
			// A leftover result from before the query: it has to be replaced, or it would turn up
			// as an extra entry that is not an object.
			Query.Results.push_back(std::make_shared<FJsonValueNull>());
			// True is expected for every set passed in, including an empty one and one with
			// nothing in common; the emptiness shows in Results alone.
			EXPECT_TRUE(Query.CollectCommonDataSources());
			std::vector<std::string> Names;
			for (const std::shared_ptr<FJsonValue>& Result : Query.Results)
			{
				const std::shared_ptr<FJsonObject> Entry = Result != nullptr ? Result->AsObject() : nullptr;
				if (Entry == nullptr)
				{
					ADD_FAILURE() << "not an object";
					continue;
				}
				std::vector<std::string> Keys;
				for (const auto& Field : Entry->Values())
				{
					Keys.push_back(Field.Key);
				}
				// The vectors are compared in order, so moving a field within the entry fails just
				// as a missing one does.
				EXPECT_EQ(Keys, (std::vector<std::string>{"Type", "Value", "FriendlyName", "UniqueId", "BehaviorFlags"}));
				std::string Name;
				Entry->TryGetStringField("FriendlyName", Name);
				Names.push_back(Name);
			}
			return Names;
		}

		UBFBuildingData* First = nullptr;
		UBFBuildingData* Second = nullptr;
		UBFLevelData* Lower = nullptr;
		UBFLevelData* Upper = nullptr;
		UBFLevelData* Elsewhere = nullptr;
		FBFPropertyRecord KeyPlanProperty;
	};

	TEST_F(CommonDataSources, OnlyTheChoicesEveryObjectOffersRemain)
	{
		ASSERT_EQ(KeyPlanProperty.DisplayName, "Key Plan");
		const std::vector<std::string> OneLevel = Collect({Lower});
		ASSERT_EQ(OneLevel.size(), 3u) << "the building's two key plans and the new-key-plan entry";
		// The two levels have different key plans assigned, yet offer the same choices in the same
		// order.
		EXPECT_EQ(Collect({Lower, Upper}), OneLevel);
		// A and B against C leaves no key plan, so of the three entries just the last one remains.
		EXPECT_EQ(Collect({Upper, Elsewhere}), (std::vector<std::string>{OneLevel.back()})) << "only the new-key-plan entry is shared";
		EXPECT_TRUE(Collect({Lower, Lower->GetBuilding()}).empty()) << "a building has no key plan member";
		EXPECT_TRUE(Collect({}).empty());
	}
}
