// The bindings a level gives its key plan's polylines when the key plan changes, kept from one
// change to the next, against what binding every polyline afresh gives.
#include "BuildingOwnerFixture.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
// Which levels and key plans each polyline's delete handlers and deletion override name.
struct FItemBindings
{
	const UBFPolyLineData* Item = nullptr;
	std::vector<const UObject*> DeleteRequestHandlers;
	std::vector<const UObject*> DeletionOverrides;
	// Compares the line and both lists element by element, so two records are equal only when the
	// same binders stand in the same order.
	friend bool operator==(const FItemBindings&, const FItemBindings&) = default;
};

// The entries of KeyPlanOfLevel are indices into KeyPlans, and the largest decides how many plans
// are made: {0, 0, 1} makes two plans, with levels 0 and 1 on the first and level 2 on the second.
// The list must not be empty, since the constructor dereferences its largest entry.
struct FBindingsCase
{
	const char* Name;
	// The key plan of each level, bottom up.
	std::vector<int32> KeyPlanOfLevel;
	uint32 Seed;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const FBindingsCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class LevelCanvasBindings : public BuildingOwnerFixture, public ::testing::WithParamInterface<FBindingsCase>
{
protected:
	// Builds plans, then the levels that point at them, then binds, and adds the lines last. No
	// drawn line exists yet when BindDataEvents runs, so the bindings the test reads have to come
	// from the later changes to the key plans.
	LevelCanvasBindings()
	{
		UBFProjectData* Project = Owner->ProjectData;
		const std::vector<int32>& Plans = GetParam().KeyPlanOfLevel;
		for (int32 Index = 0; Index <= *std::max_element(Plans.begin(), Plans.end()); ++Index)
		{
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			KeyPlans.push_back(KeyPlan);
		}
		for (const int32 Plan : Plans)
		{
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, KeyPlans[static_cast<std::size_t>(Plan)], "Level");
			Building->AddLevel(Level);
			Levels.push_back(Level);
		}
		Building->BindDataEvents(Project);
		for (UBFKeyPlanData* KeyPlan : KeyPlans)
		{
			for (int32 Line = 0; Line < 4; ++Line)
			{
				const FBFEventContext Action("Drawing a line");
				AddLine(KeyPlan);
			}
		}
	}

	FVector2D RandomPoint() { return FVector2D(std::uniform_real_distribution<double>(0.0, 1000.0)(Random), std::uniform_real_distribution<double>(0.0, 1000.0)(Random)); }

	void AddLine(UBFKeyPlanData* KeyPlan)
	{
		const FVector2D Origin = RandomPoint();
		const bool bClosed = std::uniform_int_distribution<int32>(0, 1)(Random) == 1;
		KeyPlan->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), bClosed,
			{Origin, Origin + FVector2D(200.0, 0.0), Origin + FVector2D(200.0, 150.0)}));
	}

	// Leaves out the boundary polyline, so the edits never remove or change the role of it and the
	// checks do not expect bindings on it.
	static std::vector<UBFPolyLineData*> LinesOf(const UBFKeyPlanData* KeyPlan)
	{
		std::vector<UBFPolyLineData*> Lines;
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get()); Polyline != nullptr && Polyline != KeyPlan->GetBoundaryPolyline())
			{
				Lines.push_back(Polyline);
			}
		}
		return Lines;
	}

	// Needs a non-empty list: with no items, Items.size() - 1 would wrap round to the largest
	// size_t. Edit adds a line instead of picking one when the plan has none.
	template <typename T>
	T& Pick(std::vector<T>& Items)
	{
		return Items[std::uniform_int_distribution<std::size_t>(0, Items.size() - 1)(Random)];
	}

	// One random edit in an action of its own, as a tool or the page makes it.
	void Edit()
	{
		// Declared first and so destroyed last, which keeps the whole edit inside one action. The
		// test reads the bindings only after Edit has returned and the action has ended.
		const FBFEventContext Action("Editing");
		UBFKeyPlanData* KeyPlan = Pick(KeyPlans);
		std::vector<UBFPolyLineData*> Lines = LinesOf(KeyPlan);
		// Kinds 0 and 1 both add a line, so additions are twice as likely as removals and the
		// plans tend to grow over the steps.
		const int32 Kind = std::uniform_int_distribution<int32>(0, 4)(Random);
		if (Kind <= 1 || Lines.empty())
		{
			AddLine(KeyPlan);
		}
		else if (Kind == 2)
		{
			UBFPolyLineData* Line = Pick(Lines);
			Line->MarkForDeletion();
			KeyPlan->KeyplanItems.Remove(Line);
		}
		else if (Kind == 3)
		{
			// The item filed again under its new role, as the page's role change does it.
			UBFPolyLineData* Line = Pick(Lines);
			KeyPlan->KeyplanItems.Remove(Line);
			// Held before the new role replaces it, because it still has to be unregistered once
			// the line no longer uses it.
			UBFPolylineRole* Previous = Line->GetRoleComponent();
			const bool bGuide = Cast<UBFGuidePolylineRole>(Previous) != nullptr;
			Line->SetRoleComponent(Cast<UBFPolylineRole>(Owner->ProjectData->CreateAndRegisterObject(
				bGuide ? UBFSpatialPolylineRole::StaticClass() : UBFGuidePolylineRole::StaticClass(), Line)));
			Owner->ProjectData->UnregisterCreatedObject(Previous);
			KeyPlan->KeyplanItems.Add(Line);
			Owner->Broker->PublishChange(Line, EBFDataObjectChangeFlags::Shape);
		}
		else
		{
			// The set of lines stays the same here, so the bindings must come through a pure
			// change of shape unaltered.
			Pick(Lines)->GetNodes()[0]->SetNodeCoords(RandomPoint());
		}
	}

	std::vector<FItemBindings> Bindings() const
	{
		// Levels come first and key plans after them. This order, not the order of binding, is the
		// one in which handlers are listed, and the test builds its expected list the same way.
		std::vector<const UObject*> Binders(Levels.begin(), Levels.end());
		Binders.insert(Binders.end(), KeyPlans.begin(), KeyPlans.end());
		std::vector<FItemBindings> All;
		for (const UBFKeyPlanData* KeyPlan : KeyPlans)
		{
			for (UBFPolyLineData* Line : LinesOf(KeyPlan))
			{
				FItemBindings Item{Line, {}, {}};
				for (const UObject* Binder : Binders)
				{
					if (Line->OnPolyLineDeleteRequested.GetDelegate().IsBoundToObject(Binder))
					{
						Item.DeleteRequestHandlers.push_back(Binder);
					}
					if (Line->DeletionOverride.IsBoundToObject(Binder))
					{
						Item.DeletionOverrides.push_back(Binder);
					}
				}
				All.push_back(std::move(Item));
			}
		}
		return All;
	}

	std::mt19937 Random{GetParam().Seed};
	std::vector<UBFKeyPlanData*> KeyPlans;
	std::vector<UBFLevelData*> Levels;
};

// Names each binder by its index, so a failure reads for example "line: level 0 level 1 plan 0;
// deletion by level 1". A binder that is not among the levels is taken to be a plan.
std::string Describe(const std::vector<FItemBindings>& Bindings, const std::vector<UBFLevelData*>& Levels, const std::vector<UBFKeyPlanData*>& KeyPlans)
{
	const auto Name = [&](const UObject* Binder) {
		const auto Level = std::find(Levels.begin(), Levels.end(), Binder);
		return Level != Levels.end() ? "level " + std::to_string(Level - Levels.begin())
									 : "plan " + std::to_string(std::find(KeyPlans.begin(), KeyPlans.end(), Binder) - KeyPlans.begin());
	};
	std::string Text;
	for (const FItemBindings& Item : Bindings)
	{
		Text += "\n  line:";
		for (const UObject* Binder : Item.DeleteRequestHandlers)
		{
			Text += " " + Name(Binder);
		}
		Text += "; deletion by";
		for (const UObject* Binder : Item.DeletionOverrides)
		{
			Text += " " + Name(Binder);
		}
	}
	return Text;
}

TEST_P(LevelCanvasBindings, AfterRandomEditsEachLineKeepsTheBindingsOfAWholeBinding)
{
	for (int32 Step = 0; Step < 40; ++Step)
	{
		Edit();
		// Every line's key plan and every level on it handle its delete request; the last of those
		// levels to bind it deletes it.
		const std::vector<FItemBindings> Kept = Bindings();
		for (const FItemBindings& Item : Kept)
		{
			const UObject* Plan = Item.Item->GetOuter();
			std::vector<const UObject*> Expected;
			for (const UBFLevelData* Level : Levels)
			{
				if (Level->KeyPlan.Get() == Plan)
				{
					Expected.push_back(Level);
				}
			}
			// The plan goes last, so that everything before the final element is a level; the
			// check of the deletion override relies on this.
			Expected.push_back(Plan);
			ASSERT_EQ(Item.DeleteRequestHandlers, Expected) << "step " << Step << Describe(Kept, Levels, KeyPlans);
			ASSERT_EQ(Item.DeletionOverrides.size(), 1u) << "step " << Step << Describe(Kept, Levels, KeyPlans);
			// Searches the levels only, since end() - 1 is the plan: the override must belong to a
			// level on this plan, never to the plan itself. For a line on plan 0 of {0, 0, 1},
			// either level 0 or level 1 passes. The size check above makes front() valid.
			ASSERT_NE(std::find(Expected.begin(), Expected.end() - 1, Item.DeletionOverrides.front()), Expected.end() - 1);
		}
		// True at steps 7, 15, 23, 31 and 39, so the comparison also follows the last edit.
		if (Step % 8 == 7)
		{
			// A whole binding by each level alone on its key plan; those sharing one take turns in
			// deleting its lines, so their lines are checked above only.
			const auto Sharing = [this](const UObject* Plan) {
				return std::count_if(Levels.begin(), Levels.end(), [Plan](const UBFLevelData* Each) { return Each->KeyPlan.Get() == Plan; });
			};
			for (UBFLevelData* Level : Levels)
			{
				if (Sharing(Level->KeyPlan.Get()) == 1)
				{
					// Binds again on top of the bindings already kept. Nothing is edited between
					// the two snapshots, so a difference can only come from this call.
					Level->BindDataEvents(Owner->ProjectData);
				}
			}
			const std::vector<FItemBindings> Fresh = Bindings();
			// With equal sizes the two lists can be walked by one index; the comparison of Item
			// then confirms that each pair is the same line.
			ASSERT_EQ(Fresh.size(), Kept.size());
			for (std::size_t Index = 0; Index < Kept.size(); ++Index)
			{
				if (Sharing(Kept[Index].Item->GetOuter()) == 1)
				{
					ASSERT_EQ(Kept[Index], Fresh[Index]) << "step " << Step << "\nkept" << Describe(Kept, Levels, KeyPlans) << "\nfresh" << Describe(Fresh, Levels, KeyPlans);
				}
			}
		}
	}
}

// The last argument turns each case's Name into the test's suffix, so names must be unique and
// hold only characters GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Layouts, LevelCanvasBindings,
	::testing::Values(FBindingsCase{"OneLevel", {0}, 7}, FBindingsCase{"ThreeLevelsOnPlansOfTheirOwn", {0, 1, 2}, 11},
		FBindingsCase{"TwoLevelsSharingAPlanUnderAThird", {0, 0, 1}, 13}),
	[](const ::testing::TestParamInfo<FBindingsCase>& Info) { return std::string(Info.param.Name); });
}
