// Schema types of what the user designs: design options with their canvas and placements, sites,
// buildings with their levels and key plans, polylines, underlay images, and the spaces and deck
// regions derived from a key plan. Include through BFSchemaTypes.h.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnums.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeMacros.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <string>
#include <vector>

// Declares the design side of the schema as trees of plain objects, each pairing its data members
// with a Fields() tuple that binds a stored key to a member pointer. Ownership runs down through
// shared pointers, object maps and arrays: from a design option through its canvas to the
// placements, and from a building to its levels and key plans. Links across these trees, such as a
// placement's building or a level's key plan, are weak references by id, so the target must be
// looked up and may be gone. A new field needs both a member and a Fields() entry, since code that
// goes by the tuple cannot see a member left out of it.
class FJsonObject;

namespace BFSchema
{
	struct designOption final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(designOption, 11, "designOption")

		std::string Name;
		std::string Description;
		// Created with the option, so a new option already has an empty canvas to place items on.
		std::shared_ptr<designCanvas> Canvas = New<designCanvas>();
		// Annotation lines drawn on the option.
		TBFSchemaObjectMap<polyline> AnnotationItems;

		// The tuple holds one entry per field, so its type changes with every field added or
		// removed and callers have to take it as auto or a template argument. The string is the
		// stored key and is independent of the member name: renaming the member leaves stored data
		// readable, changing the string does not.
		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &designOption::Name),
				Field("description", &designOption::Description),
				Field("canvas", &designOption::Canvas),
				Field("annotationItems", &designOption::AnnotationItems),
			};
		}
	};

	// The canvas on which a design option places buildings and sites, both in one stored map.
	struct designCanvas final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(designCanvas, 10, "designCanvas")

		std::string Name;
		// Two separate containers behind one key: Get<buildingPlacement>() and
		// Get<sitePlacement>() each see only their own entries, and IsEmpty() is true only when
		// both are empty. A further kind of canvas item must be added to this type list, or its
		// entries land in neither container.
		TBFSchemaTypedObjectMaps<buildingPlacement, sitePlacement> CanvasItems;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &designCanvas::Name),
				Field("canvasItems", &designCanvas::CanvasItems),
			};
		}
	};

	// Puts a building design on a canvas. The design is referenced and not contained, so several
	// placements can share one building, each with its own transform and annotations.
	struct buildingPlacement final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(buildingPlacement, 7, "buildingPlacement")

		std::string Name;
		std::shared_ptr<transform> Transform = New<transform>();
		FBFSchemaWeakRef BuildingDesign;
		// References to levels, which the building owns in its Levels array; removing a level
		// there does not remove its entry here.
		std::vector<FBFSchemaWeakRef> ReferenceLevels;
		TBFSchemaObjectMap<polyline> AnnotationItems;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &buildingPlacement::Name),
				Field("transform", &buildingPlacement::Transform),
				Field("buildingDesign", &buildingPlacement::BuildingDesign),
				Field("referenceLevels", &buildingPlacement::ReferenceLevels),
				Field("annotationItems", &buildingPlacement::AnnotationItems),
			};
		}
	};

	// Puts a site on a canvas by reference, in the same way as a building placement, but without a
	// name or annotations of its own.
	struct sitePlacement final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(sitePlacement, 69, "sitePlacement")

		std::shared_ptr<transform> Transform = New<transform>();
		FBFSchemaWeakRef Site;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("transform", &sitePlacement::Transform),
				Field("site", &sitePlacement::Site),
			};
		}
	};

	// Land outline with an optional background image. The perimeter is owned here, while
	// placements point at the site by id.
	struct site final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(site, 68, "site")

		std::shared_ptr<polyline> Perimeter = New<polyline>();
		// Starts null, unlike Perimeter, so test it before use. Its entry in Fields() is a
		// ReadOnlyField.
		std::shared_ptr<referenceUnderlayImage> SiteImage;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("perimeter", &site::Perimeter),
				ReadOnlyField("siteImage", &site::SiteImage),
			};
		}
	};

	// A building design.
	struct building final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(building, 5, "building")

		std::string Name;
		std::string Description;
		int32 LowestFloorNumber = 0;
		float DefaultLevelHeight = 0.0f;
		// Key plans are owned here and found by id; a level names the one it uses through its
		// KeyPlan reference. Removing a key plan therefore leaves such a level with a reference
		// that no longer resolves.
		TBFSchemaObjectMap<keyPlan> KeyPlans;
		// An array and not an object map, so the levels have a stored order.
		std::vector<std::shared_ptr<level>> Levels;
		// Bound below as a ReadOnlyField: the settings contain variant fields, which the native
		// side reads but does not write. A change made to this object in memory is not meant to
		// reach the document.
		std::shared_ptr<gravitySolver::settings> GravitySolverSettings = New<gravitySolver::settings>();
		int32 GravitySolutionHash = 0;
		std::shared_ptr<buildingCalculatedData> CalculatedData = New<buildingCalculatedData>();
		int32 ProductInstancesLastUpdatedAt = 0;
		int32 CreationTime = 0;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &building::Name),
				Field("description", &building::Description),
				Field("lowestFloorNumber", &building::LowestFloorNumber),
				Field("defaultLevelHeight", &building::DefaultLevelHeight),
				Field("keyPlans", &building::KeyPlans),
				Field("levels", &building::Levels),
				ReadOnlyField("gravitySolverSettings", &building::GravitySolverSettings),
				Field("gravitySolutionHash", &building::GravitySolutionHash),
				Field("calculatedData", &building::CalculatedData),
				Field("productInstancesLastUpdatedAt", &building::ProductInstancesLastUpdatedAt),
				Field("creationTime", &building::CreationTime),
			};
		}
	};

	// Values computed for a building, kept in an object of their own apart from what the user
	// enters.
	struct buildingCalculatedData final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(buildingCalculatedData, 6, "buildingCalculatedData")

		float FootprintArea = 0.0f;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("footprintArea", &buildingCalculatedData::FootprintArea),
			};
		}
	};

	// One storey of a building. It borrows its floor plan from a key plan by reference but owns
	// its product instances and takedown messages, so two levels sharing a key plan still have
	// separate instances.
	struct level final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(level, 38, "level")

		std::string Name;
		// The level's height where it differs from the building's default.
		float OverriddenLevelHeight = 0.0f;
		FBFSchemaWeakRef KeyPlan;
		TBFSchemaObjectMap<productInstance> ProductInstances;
		std::vector<std::shared_ptr<gravitySolver::takedownMessage>> GravityTakedownMessages;
		// A flat list of plan points. Nothing in it marks where one line ends and the next begins,
		// so the code that fills it and the code that draws it must agree on the grouping.
		std::vector<FVector2D> CalculatedPlanViewWallLines;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &level::Name),
				// The stored key is spelt this way, with one r after "ove".
				Field("overiddenLevelHeight", &level::OverriddenLevelHeight),
				Field("keyPlan", &level::KeyPlan),
				Field("productInstances", &level::ProductInstances),
				Field("gravityTakedownMessages", &level::GravityTakedownMessages),
				Field("calculatedPlanViewWallLines", &level::CalculatedPlanViewWallLines),
			};
		}
	};

	// A floor-plan template shared by levels.
	struct keyPlan final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(keyPlan, 37, "keyPlan")

		std::string Name;
		// Holds polylines only. It shares the key "canvasItems" with the design canvas, but there
		// the map mixes two placement types.
		TBFSchemaObjectMap<polyline> CanvasItems;
		TBFSchemaObjectMap<space> Spaces;
		TBFSchemaObjectMap<deckRegion> DeckRegions;
		int32 CreationTime = 0;
		// Null when the key plan has no image; read-only in Fields(), like the site's image.
		std::shared_ptr<referenceUnderlayImage> UnderlayImage;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &keyPlan::Name),
				Field("canvasItems", &keyPlan::CanvasItems),
				Field("spaces", &keyPlan::Spaces),
				Field("deckRegions", &keyPlan::DeckRegions),
				Field("creationTime", &keyPlan::CreationTime),
				ReadOnlyField("underlayImage", &keyPlan::UnderlayImage),
			};
		}
	};

	// A drawn polyline.
	struct polyline final : FBFSchemaObject
	{
		// The macro comes first in each struct and ties the C++ type to its schema name, which is
		// also the kind of name a weak reference stores beside the id. Changing the string breaks
		// the match with data already stored.
		BF_SCHEMA_TYPE(polyline, 46, "polyline")

		std::vector<std::shared_ptr<node>> Nodes;
		// Closure is a flag of its own and cannot be inferred from Nodes alone.
		bool bIsClosed = false;
		int32 Priority = 0;
		EPolylineRole Role = EPolylineRole::Bay;
		// Present from construction, so every new polyline carries an assembly object; a non-null
		// pointer does not mean that the user chose one.
		std::shared_ptr<productAssembly> Assembly = New<productAssembly>();
		int32 PointOrientationIndex = 0;
		FVector2D PointHeading;
		// Starts null: a polyline has no overlay until one is assigned.
		std::shared_ptr<polylineOverlay> Overlay;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("nodes", &polyline::Nodes),
				Field("isClosed", &polyline::bIsClosed),
				Field("priority", &polyline::Priority),
				Field("role", &polyline::Role),
				Field("assembly", &polyline::Assembly),
				Field("pointOrientationIndex", &polyline::PointOrientationIndex),
				Field("pointHeading", &polyline::PointHeading),
				Field("overlay", &polyline::Overlay),
			};
		}

		// A new polyline read from its JSON form (the clipboard); OutReport, when given, lists what did not fit.
		static std::shared_ptr<polyline> FromJsonObject(
			const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport = nullptr);
	};

	// An overlay drawn with a polyline, placed relative to it.
	struct polylineOverlay final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(polylineOverlay, 47, "polylineOverlay")

		FVector RelativeLocation;
		EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::Left;
		EVerticalAlignment VerticalAlignment = EVerticalAlignment::Top;
		float Height = 0.0f;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("relativeLocation", &polylineOverlay::RelativeLocation),
				Field("horizontalAlignment", &polylineOverlay::HorizontalAlignment),
				Field("verticalAlignment", &polylineOverlay::VerticalAlignment),
				Field("height", &polylineOverlay::Height),
			};
		}
	};

	// A point of a polyline. Being an object with an id, and not a bare vector, it can be the
	// target of a weak reference and keep its identity when its coordinates change.
	struct node final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(node, 45, "node")

		FVector2D Coords;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("coords", &node::Coords),
			};
		}
	};

	// An image laid under a key plan or site, with its scale reference.
	struct referenceUnderlayImage final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(referenceUnderlayImage, 67, "referenceUnderlayImage")

		int32 Height = 0;
		int32 Width = 0;
		// Dividing a length in pixels by this gives metres: at 50, an image 1000 pixels wide
		// covers 20 metres. The default of 0 carries no scale, so check it before dividing.
		float PixelsPerMeter = 0.0f;
		float RotationAngle = 0.0f;
		FVector2D Origin;
		FVector2D ScaleReferenceLineStart;
		FVector2D ScaleReferenceLineEnd;
		// The image data is not held here; this only names the asset by id.
		FBFSchemaWeakRef Asset;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("height", &referenceUnderlayImage::Height),
				Field("width", &referenceUnderlayImage::Width),
				Field("pixelsPerMeter", &referenceUnderlayImage::PixelsPerMeter),
				Field("rotationAngle", &referenceUnderlayImage::RotationAngle),
				Field("origin", &referenceUnderlayImage::Origin),
				Field("scaleReferenceLineStart", &referenceUnderlayImage::ScaleReferenceLineStart),
				Field("scaleReferenceLineEnd", &referenceUnderlayImage::ScaleReferenceLineEnd),
				Field("asset", &referenceUnderlayImage::Asset),
			};
		}
	};

	// A space derived from a key plan.
	struct space final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(space, 70, "space")

		float Area = 0.0f;
		std::vector<std::shared_ptr<edgeLoop>> EdgeLoops;
		bool bIsValid = false;
		// References, so the space does not keep its nodes alive. A node deleted from its polyline
		// leaves an id here that no longer resolves.
		std::vector<FBFSchemaWeakRef> Nodes;
		FBFSchemaWeakRef SpaceType;
		int32 TopologyHash = 0;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("area", &space::Area),
				Field("edgeLoops", &space::EdgeLoops),
				Field("isValid", &space::bIsValid),
				Field("nodes", &space::Nodes),
				Field("spaceType", &space::SpaceType),
				Field("topologyHash", &space::TopologyHash),
			};
		}
	};

	// A deck region derived from a key plan.
	struct deckRegion final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(deckRegion, 9, "deckRegion")

		std::vector<std::shared_ptr<edgeLoop>> EdgeLoops;
		std::shared_ptr<productAssembly> Assembly = New<productAssembly>();
		FVector2D PanelizationDirection;
		FVector2D CalculatedLabelLocation;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("edgeLoops", &deckRegion::EdgeLoops),
				Field("assembly", &deckRegion::Assembly),
				Field("panelizationDirection", &deckRegion::PanelizationDirection),
				Field("calculatedLabelLocation", &deckRegion::CalculatedLabelLocation),
			};
		}
	};

	// A closed loop of plan points.
	struct edgeLoop final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(edgeLoop, 12, "edgeLoop")

		std::vector<FVector2D> Points;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("points", &edgeLoop::Points),
			};
		}
	};

	// A closed loop of points in space.
	struct edgeLoop3D final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(edgeLoop3D, 13, "edgeLoop3D")

		std::vector<FVector> Points;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("points", &edgeLoop3D::Points),
			};
		}
	};
}
