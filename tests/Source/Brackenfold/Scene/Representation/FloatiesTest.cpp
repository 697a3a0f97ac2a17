// The measure overlays' floaties: the measured values drawn as labels of the "Floaties"
// representation in the frames of the running scene.
#include "RepresentationSceneFixture.h"

#include "Platform/Framework/ImmediateUI/SlateIM.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUnitUtils.h"

#include <string>
#include <vector>

namespace
{
	class Floaties : public RepresentationScene
	{
	public:
		// The feature flag goes to the base constructor, so it is already given when the scene is
		// built.
		explicit Floaties(std::string_view Flags = "-enablefeatures=RepresentationFloaties")
			: RepresentationScene(Flags)
		{
			// The overlay manager is a singleton shared between tests, so each fixture points it
			// at its own project data before adding measures.
			Overlays().Initialize(Controller->ProjectDataOwner);
		}

		static FBFOverlayManager& Overlays() { return BFInitializedSingleton<FBFOverlayManager>::Get(); }

		// A length measure on the design option's canvas, its change reported as the tools report it.
		UBFPolyLineData* AddMeasure(const FVector2D& A, const FVector2D& B) const
		{
			UBFTopLevelDesignOptionData* Option = Project->DesignOptions.front();
			UBFPolyLineData* Measure = UBFPolyLineData::CreatePolyLine(Option, UBFLengthMeasurePolylineRole::StaticClass(), false, {A, B});
			Option->GetCanvasArray()->Add(Measure);
			// Without a broker only the snapshot request is skipped; the measure is still bound
			// below.
			if (UBFDataObjectChangeBroker* Broker = Measure->GetChangeBroker())
			{
				Broker->RequestSnapshotUpdateOf(nullptr);
			}
			Measure->BindDataEvents(Project);
			Option->BindCanvasItem(Measure);
			// Writes the coordinates the node already has, so the geometry stays A to B. It comes
			// after both bind calls so that the listeners are attached when the node is set.
			Measure->GetNodes()[1]->SetNodeCoords(B);
			return Measure;
		}

		// Reads the labels held by the representation actor, one step before drawing; DrawnTexts
		// reads what reached the overlay.
		std::vector<std::string> LabelTexts() const
		{
			std::vector<std::string> Texts;
			for (const FBFRepresentationLabel& Label : Actor()->Labels)
			{
				Texts.push_back(Label.Label.Text);
			}
			return Texts;
		}

		static std::vector<std::string> DrawnTexts()
		{
			std::vector<std::string> Texts;
			// A missing root gives an empty list, the same as a root without text widgets.
			if (const FSlateIMRoot* Root = SlateIM::FindRoot("Representation2DViewport"))
			{
				for (const FSlateIMWidget& Widget : Root->Widgets)
				{
					if (Widget.Kind == ESlateIMWidgetKind::Text)
					{
						Texts.push_back(Widget.Text);
					}
				}
			}
			return Texts;
		}
	};

	class FloatiesSwitchedOff : public Floaties
	{
	public:
		FloatiesSwitchedOff()
			: Floaties("-disablefeatures=RepresentationFloaties")
		{
		}
	};
}

TEST_F(Floaties, AMeasuresLengthIsDrawnAtItsOverlayInTheNextFrame)
{
	const UBFPolyLineData* Measure = AddMeasure(FVector2D(0, 0), FVector2D(100, 0));
	// 100 cm is 39.37 inches: 3 feet leave 3.37, which is shown as 3 3/8 (3.375).
	const std::string Expected = BFUnitUtils::FormatFeetAndInches(100.0f).ToString();
	ASSERT_EQ(Expected, "3' 3 3/8\"");
	Frame();
	Frame();
	// The measure must have outlived the frames before its pointer is used below.
	ASSERT_TRUE(IsValid(Measure));
	ASSERT_EQ(LabelTexts(), std::vector<std::string>{Expected});
	FVector Location;
	ASSERT_TRUE(Overlays().GetOverlayWorldLocation(Measure, Location, BFWorldAccess::GetFocusManager(Controller)->GetFocusChain(Project)));
	EXPECT_EQ(Actor()->Labels[0].Transform.GetTranslation(), Location);
	// The label was compared with the manager's own answer; this fixes the place independently: (0
	// + 100) / 2 = 50.
	EXPECT_EQ(Location.X, 50.0) << "the overlay sits at the measure's middle";
	EXPECT_EQ(DrawnTexts(), std::vector<std::string>{Expected});
}

TEST_F(FloatiesSwitchedOff, NothingIsDrawnWhileTheOverlaysStillUpdate)
{
	const UBFPolyLineData* Measure = AddMeasure(FVector2D(0, 0), FVector2D(100, 0));
	Frame();
	Frame();
	ASSERT_TRUE(IsValid(Measure));
	EXPECT_TRUE(LabelTexts().empty());
	// The role still measures the distance with the feature off; only the labels are missing.
	EXPECT_NEAR(Cast<UBFLengthMeasurePolylineRole>(Measure->GetRoleComponent())->Distance, 100.0f, 1e-4f);
}
