// Schema types of the top of a project's document: the project and its details, the application state
// with camera views, visibility and selection, and the project's assets and metrics.
// Include through BFSchemaTypes.h.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnums.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeMacros.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include "Platform/Core/Math/Transform.h"

#include <optional>
#include <string>
#include <vector>

// Builds the object tree at the top of a project's document and the value objects that hang from
// it. Creating a project also creates its application state, library and site, and the application
// state in turn creates its camera views, visibility, error list and selection, so these branches
// can be followed at once, while the project details stay null until they are set. Each type lists
// its members through Fields(), where some branches are marked read-only for the native side.
// Assets and metrics sit in maps that hold several types each. Selections and metrics point to
// other objects by id or weak reference and do not own them.
class FJsonObject;

namespace BFSchema
{
	// The root object of a project's document.
	struct project final : FBFSchemaObject
	{
		// The type numbers continue the set used by the library types, so a number for a new type
		// has to be free in both headers.
		BF_SCHEMA_TYPE(project, 54, "project")

		std::string Version = std::string(SchemaVersion);
		// Absent until written, which differs from an empty string. The four members whose schema
		// names start with an underscore describe the file and its saving, not the design.
		std::optional<std::string> CadBuildNumber;
		// Whole seconds since 1970-01-01.
		int32 LastSaveTimestamp = 0;
		std::optional<std::string> CurrentFilename;
		// Created with the project, so a new project can be walked without a null check on this
		// branch. Something that replaces the pointer later must keep it non-null for that to stay
		// true.
		std::shared_ptr<appState> AppState = New<appState>();
		// Holds three asset types in one field. A further asset type has to be added to this list
		// as well as defined below, or the field has no place for it.
		TBFSchemaTypedObjectMaps<assets::gltfAsset, assets::imageAsset, assets::otherAsset> Assets;
		TBFSchemaObjectMap<building> BuildingDesigns;
		// A vector, unlike the map used for BuildingDesigns, so the options have an order and
		// finding one by id means walking the list.
		std::vector<std::shared_ptr<designOption>> DesignOptions;
		std::shared_ptr<library> Library = New<library>();
		TBFSchemaTypedObjectMaps<metrics::categoryMetric, metrics::productMetric> Metrics;
		// Unlike AppState, Library and Site this pointer starts null, so check it before reading
		// the name or address. The field is also read-only, so native code is not the one to fill
		// it.
		std::shared_ptr<projectDetails> ProjectDetails;
		std::shared_ptr<site> Site = New<site>();

		// Read-only is marked on the entries of this tuple. The library's own field list uses
		// ordinary entries, so the mark that covers the library as a whole is the one given here.
		static constexpr auto Fields()
		{
			return std::tuple{
				Field("_version", &project::Version),
				Field("_cadBuildNumber", &project::CadBuildNumber),
				Field("_lastSaveTimestamp", &project::LastSaveTimestamp),
				Field("_currentFilename", &project::CurrentFilename),
				Field("appState", &project::AppState),
				ReadOnlyField("assets", &project::Assets),
				Field("buildingDesigns", &project::BuildingDesigns),
				Field("designOptions", &project::DesignOptions),
				ReadOnlyField("library", &project::Library),
				ReadOnlyField("metrics", &project::Metrics),
				ReadOnlyField("projectDetails", &project::ProjectDetails),
				Field("site", &project::Site),
			};
		}
	};

	// The enums start at real values: new details read as concept design and affordable before
	// anyone has chosen so. Only Typologies can show that nothing was picked, by being empty.
	struct projectDetails final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(projectDetails, 56, "projectDetails")

		std::string Name;
		std::string Address;
		EProjectStatus Status = EProjectStatus::ConceptDesign;
		EBudgetCategory BudgetCategory = EBudgetCategory::Affordable;
		std::vector<ETypology> Typologies;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &projectDetails::Name),
				Field("address", &projectDetails::Address),
				Field("status", &projectDetails::Status),
				Field("budgetCategory", &projectDetails::BudgetCategory),
				Field("typologies", &projectDetails::Typologies),
			};
		}
	};

	// Creating one also creates the objects below it: camera views with their settings and three
	// transforms, visibility with its focus chain, the last used assemblies, the error list and
	// the selection.
	struct appState final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(appState, 0, "appState")

		// The product assemblies the tools used last.
		struct lastUsedAssemblies;

		std::shared_ptr<projectCameraViews> CameraViews = New<projectCameraViews>();
		std::shared_ptr<visibilityState> VisibilityManager = New<visibilityState>();
		// The nested type is only declared above and gets its body after this struct. A shared
		// pointer can be declared with an incomplete type, which makes that order possible.
		std::shared_ptr<lastUsedAssemblies> LastUsedAssemblies = New<lastUsedAssemblies>();
		FBFSchemaWeakRef LastUsedReferenceUnderlayImage;
		FBFSchemaWeakRef DefaultSpaceType;
		// Both bounds start at 0, so a new state describes a range that holds just the priority 0.
		// The type does not enforce lowest below highest; code that changes one has to keep that
		// order.
		int32 LowestPriority = 0;
		int32 HighestPriority = 0;
		std::shared_ptr<errorList> ErrorList = New<errorList>();
		std::shared_ptr<selectionState> CurrentSelection = New<selectionState>();

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("cameraViews", &appState::CameraViews),
				Field("visibilityManager", &appState::VisibilityManager),
				ReadOnlyField("lastUsedAssemblies", &appState::LastUsedAssemblies),
				ReadOnlyField("lastUsedReferenceUnderlayImage", &appState::LastUsedReferenceUnderlayImage),
				ReadOnlyField("defaultSpaceType", &appState::DefaultSpaceType),
				Field("lowestPriority", &appState::LowestPriority),
				Field("highestPriority", &appState::HighestPriority),
				Field("errorList", &appState::ErrorList),
				Field("currentSelection", &appState::CurrentSelection),
			};
		}
	};

	// Holds whole assemblies, not references into the library, so a later change to the library's
	// entry does not reach the one kept here. All three pointers start null, meaning that the tool
	// has no last used assembly yet.
	struct appState::lastUsedAssemblies final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(lastUsedAssemblies, 1, "appState::lastUsedAssemblies")

		std::shared_ptr<productAssembly> DeckAssembly;
		std::shared_ptr<productAssembly> FrameAssembly;
		std::shared_ptr<productAssembly> WallAssembly;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("deckAssembly", &lastUsedAssemblies::DeckAssembly),
				Field("frameAssembly", &lastUsedAssemblies::FrameAssembly),
				Field("wallAssembly", &lastUsedAssemblies::WallAssembly),
			};
		}
	};

	// One set of view settings stands beside three transforms, one for each kind of camera.
	// Switching the camera mode can thus bring back the placement of that camera without
	// disturbing the other two.
	struct projectCameraViews final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(projectCameraViews, 55, "projectCameraViews")

		std::shared_ptr<minimalViewInfo> CameraSettings = New<minimalViewInfo>();
		std::shared_ptr<transform> PerspectiveCameraTransform = New<transform>();
		std::shared_ptr<transform> PlanCameraTransform = New<transform>();
		std::shared_ptr<transform> ParallelCameraTransform = New<transform>();

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("cameraSettings", &projectCameraViews::CameraSettings),
				Field("perspectiveCameraTransform", &projectCameraViews::PerspectiveCameraTransform),
				Field("planCameraTransform", &projectCameraViews::PlanCameraTransform),
				Field("parallelCameraTransform", &projectCameraViews::ParallelCameraTransform),
			};
		}
	};

	// A camera view.
	struct minimalViewInfo final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(minimalViewInfo, 44, "minimalViewInfo")

		FVector Location;
		// Euler angles in degrees: X roll, Y pitch, Z yaw.
		FVector Rotation;
		// The numeric settings start at 0, and a field of view, ortho width or aspect ratio of 0
		// gives no usable view. Fill these before handing the view to a camera, and do not divide
		// by the aspect ratio before that.
		float Fov = 0.0f;
		float OrthoWidth = 0.0f;
		float OrthoNearClippingPlane = 0.0f;
		float OrthoFarClippingPlane = 0.0f;
		float AspectRatio = 0.0f;
		bool bConstrainAspectRatio = false;
		bool bUseFieldOfViewForLOD = false;
		float PostProcessBlendWeight = 0.0f;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("location", &minimalViewInfo::Location),
				Field("rotation", &minimalViewInfo::Rotation),
				Field("fov", &minimalViewInfo::Fov),
				Field("orthoWidth", &minimalViewInfo::OrthoWidth),
				Field("orthoNearClippingPlane", &minimalViewInfo::OrthoNearClippingPlane),
				Field("orthoFarClippingPlane", &minimalViewInfo::OrthoFarClippingPlane),
				Field("aspectRatio", &minimalViewInfo::AspectRatio),
				Field("constrainAspectRatio", &minimalViewInfo::bConstrainAspectRatio),
				Field("useFieldOfViewForLOD", &minimalViewInfo::bUseFieldOfViewForLOD),
				Field("postProcessBlendWeight", &minimalViewInfo::PostProcessBlendWeight),
			};
		}
	};

	// A placement in space. A new transform scales to nothing until it is filled.
	struct transform final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(transform, 75, "transform")

		FVector Translation;
		// The order is x, y, z, w, so this start value means no rotation. A yaw of 90 degrees is
		// about (0, 0, 0.7071, 0.7071) here, while minimalViewInfo stores the same turn as (0, 0,
		// 90); the two cannot be copied into each other.
		FQuat Rotation = FQuat(0.0, 0.0, 0.0, 1.0);
		FVector Scale = FVector(0.0, 0.0, 0.0);

		// The engine's transform of the stored parts, as they are: nothing normalised or defaulted.
		static FTransform ToTransform(const std::shared_ptr<transform>& Object);
		// Returns nothing, so the result goes into the object that Object points to. The const
		// applies to the pointer and not to the transform behind it, which means that every other
		// holder of the same object sees the change.
		static void FromTransform(const std::shared_ptr<transform>& Object, const FTransform& Transform);

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("translation", &transform::Translation),
				Field("rotation", &transform::Rotation),
				Field("scale", &transform::Scale),
			};
		}
	};

	// The focus chain exists from the start, but the list of layers is empty. Look a layer up by
	// its Name and be ready to find none.
	struct visibilityState final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(visibilityState, 77, "visibilityState")

		std::shared_ptr<focusChain> FocusChain = New<focusChain>();
		std::vector<std::shared_ptr<visibilityLayer>> VisibilityLayers;
		ECameraMode CameraMode = ECameraMode::Perspective;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("focusChain", &visibilityState::FocusChain),
				Field("visibilityLayers", &visibilityState::VisibilityLayers),
				Field("cameraMode", &visibilityState::CameraMode),
			};
		}
	};

	// A new layer is hidden, fully transparent and not editable. Turning on bVisibility alone
	// still leaves Opacity at 0, so both have to be set before anything can be seen.
	struct visibilityLayer final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(visibilityLayer, 76, "visibilityLayer")

		EVisibilityLayerName Name = EVisibilityLayerName::Program;
		bool bVisibility = false;
		bool bDrawOnTop = false;
		float Opacity = 0.0f;
		bool bEditable = false;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &visibilityLayer::Name),
				Field("visibility", &visibilityLayer::bVisibility),
				Field("drawOnTop", &visibilityLayer::bDrawOnTop),
				Field("opacity", &visibilityLayer::Opacity),
				Field("editable", &visibilityLayer::bEditable),
			};
		}
	};

	// The ids are kept in order, and an empty list is the starting state. The vector accepts
	// repeated ids, so code that extends the chain has to check for them if they matter.
	struct focusChain final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(focusChain, 18, "focusChain")

		std::vector<FGuid> Ids;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("ids", &focusChain::Ids),
			};
		}
	};

	// The current selection and hover.
	struct selectionState final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(selectionState, 74, "selectionState")

		std::vector<std::shared_ptr<selectionKey>> SelectedDrivers;
		// Hover and selection are separate lists, so the same thing can be in both, and clearing
		// one leaves the other as it was. Drivers are named by selectionKey and product instances
		// by productInstanceKey, which is why each state needs two lists.
		std::vector<std::shared_ptr<selectionKey>> HoveredDrivers;
		std::vector<std::shared_ptr<productInstanceKey>> SelectedProductInstances;
		std::vector<std::shared_ptr<productInstanceKey>> HoveredProductInstances;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("selectedDrivers", &selectionState::SelectedDrivers),
				Field("hoveredDrivers", &selectionState::HoveredDrivers),
				Field("selectedProductInstances", &selectionState::SelectedProductInstances),
				Field("hoveredProductInstances", &selectionState::HoveredProductInstances),
			};
		}
	};

	// The key of a selected thing by ids. A new key's ids are all freshly drawn, so it names nothing.
	struct selectionKey final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(selectionKey, 73, "selectionKey")

		FGuid MainObject = FGuid::NewGuid();
		// A part that is not needed still holds a random id, not an empty one. Setting only
		// MainObject therefore leaves two ids that differ from key to key, and two such keys for
		// the same object do not compare equal by their ids.
		FGuid SubObject1 = FGuid::NewGuid();
		FGuid SubObject2 = FGuid::NewGuid();

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("mainObject", &selectionKey::MainObject),
				Field("subObject1", &selectionKey::SubObject1),
				Field("subObject2", &selectionKey::SubObject2),
			};
		}

		// A new key read from its JSON form (the clipboard); OutReport, when given, lists what did not fit.
		static std::shared_ptr<selectionKey> FromJsonObject(
			const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport = nullptr);
	};

	// A new selection key with fresh ids.
	std::shared_ptr<selectionKey> MakeSelectionKey();

	namespace assets
	{
		// An uploaded model file.
		struct gltfAsset final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(gltfAsset, 2, "assets::gltfAsset")

			std::string Name;
			std::optional<std::string> CreatedByEmail;
			std::optional<std::string> FileName;
			std::optional<std::string> MimeType;
			std::string Url;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("name", &gltfAsset::Name),
					Field("createdByEmail", &gltfAsset::CreatedByEmail),
					Field("fileName", &gltfAsset::FileName),
					Field("mimeType", &gltfAsset::MimeType),
					Field("url", &gltfAsset::Url),
				};
			}
		};

		// Carries the fields of a model file and adds the size of the image in pixels and, when
		// known, on paper. Together they give the scale: 2000 pixels across 50 cm of paper make 40
		// pixels per centimetre.
		struct imageAsset final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(imageAsset, 3, "assets::imageAsset")

			std::string Name;
			std::optional<std::string> CreatedByEmail;
			std::optional<std::string> FileName;
			std::optional<std::string> MimeType;
			std::string Url;
			// Pixels.
			int32 Width = 0;
			int32 Height = 0;
			// Centimetres.
			std::optional<float> PaperWidthCm;
			// Width and height on paper are optional separately, so one can be present without the
			// other. Without them the pixel size alone says nothing about real size.
			std::optional<float> PaperHeightCm;
			std::vector<float> Lines;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("name", &imageAsset::Name),
					Field("createdByEmail", &imageAsset::CreatedByEmail),
					Field("fileName", &imageAsset::FileName),
					Field("mimeType", &imageAsset::MimeType),
					Field("url", &imageAsset::Url),
					Field("width", &imageAsset::Width),
					Field("height", &imageAsset::Height),
					Field("paperWidthCm", &imageAsset::PaperWidthCm),
					Field("paperHeightCm", &imageAsset::PaperHeightCm),
					Field("lines", &imageAsset::Lines),
				};
			}
		};

		// Any other uploaded file; the same fields as a model file.
		struct otherAsset final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(otherAsset, 4, "assets::otherAsset")

			std::string Name;
			std::optional<std::string> CreatedByEmail;
			std::optional<std::string> FileName;
			std::optional<std::string> MimeType;
			std::string Url;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("name", &otherAsset::Name),
					Field("createdByEmail", &otherAsset::CreatedByEmail),
					Field("fileName", &otherAsset::FileName),
					Field("mimeType", &otherAsset::MimeType),
					Field("url", &otherAsset::Url),
				};
			}
		};
	}

	namespace metrics
	{
		// Cost and carbon figures of one category of a building.
		struct categoryMetric final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(categoryMetric, 42, "metrics::categoryMetric")

			float CostPerUnit = 0.0f;
			float LaborPercent = 0.0f;
			float Kgco2ePerUnit = 0.0f;
			// The figures belong to the pair of Building and Category, so the same category can
			// have different costs in two buildings. A lookup has to match both.
			FBFSchemaWeakRef Building;
			std::string Category;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("costPerUnit", &categoryMetric::CostPerUnit),
					Field("laborPercent", &categoryMetric::LaborPercent),
					Field("kgco2ePerUnit", &categoryMetric::Kgco2ePerUnit),
					Field("building", &categoryMetric::Building),
					Field("category", &categoryMetric::Category),
				};
			}
		};

		// Cost and carbon figures of one product.
		struct productMetric final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(productMetric, 43, "metrics::productMetric")

			float CostPerUnit = 0.0f;
			float LaborPercent = 0.0f;
			float Kgco2ePerUnit = 0.0f;
			FBFSchemaWeakRef Product;
			// Says what one unit is for CostPerUnit and Kgco2ePerUnit. With Each, a cost of 12 for
			// 10 pieces comes to 120; with another unit the figure has to be multiplied by that
			// quantity, not by the number of pieces. categoryMetric has no such member.
			EMetricUnit Unit = EMetricUnit::Each;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("costPerUnit", &productMetric::CostPerUnit),
					Field("laborPercent", &productMetric::LaborPercent),
					Field("kgco2ePerUnit", &productMetric::Kgco2ePerUnit),
					Field("product", &productMetric::Product),
					Field("unit", &productMetric::Unit),
				};
			}
		};
	}
}
