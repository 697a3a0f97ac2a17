// Forward declarations of the schema types, so that the headers of each area can name each other's
// types. appState::lastUsedAssemblies is a nested class of appState and is declared with it.
#pragma once

namespace BFSchema
{
	// A type named here is still incomplete: it can stand behind a pointer or reference, or in a
	// function declaration, but a member held by value, sizeof or access to its fields needs the
	// full definition.
	struct appState;
	struct building;
	struct buildingCalculatedData;
	struct buildingPlacement;
	struct collection;
	struct deckRegion;
	struct designCanvas;
	struct designOption;
	struct edgeLoop;
	struct edgeLoop3D;
	struct errorList;
	struct error;
	struct errorMessage;
	struct errorSystemKey;
	struct focusChain;
	struct keyPlan;
	struct level;
	struct library;
	struct manufacturer;
	struct manufacturerFacility;
	struct minimalViewInfo;
	struct node;
	struct polyline;
	struct polylineOverlay;
	struct product;
	struct productAssembly;
	struct productInstance;
	struct productInstanceKey;
	struct productPrecursor;
	struct productVariant;
	struct project;
	struct projectCameraViews;
	struct projectDetails;
	struct provider;
	struct referenceUnderlayImage;
	struct site;
	struct sitePlacement;
	struct space;
	struct spaceLiveLoad;
	struct spaceType;
	struct selectionKey;
	struct selectionState;
	struct transform;
	struct visibilityLayer;
	struct visibilityState;

	namespace assets
	{
		// The nested namespace is part of the type's identity. A gltfAsset defined directly in
		// BFSchema would be a second, unrelated type and would leave this one incomplete.
		struct gltfAsset;
		struct imageAsset;
		struct otherAsset;
	}

	namespace metrics
	{
		struct categoryMetric;
		struct productMetric;
	}

	namespace gravitySolver
	{
		struct takedownMessage;
		struct additionalAreaLoad;
		struct baseElementFilterLevelNumberCondition;
		struct baseElementFilterRoleCondition;
		struct baseElementFilterTestMaterialCondition;
		struct baseElementFilterAndOperation;
		struct baseElementFilterOrOperation;
		struct baseElementFilterNotOperation;
		struct fireCondition;
		struct checkOptions;
		struct groupCheckOptions;
		struct groupFireConditions;
		struct groupLoadCases;
		struct groupOptions;
		struct groupSelfWeight;
		struct loadCase;
		struct loadCombination;
		struct settings;
	}

	namespace properties
	{
		struct cltLayers;
		// enum, int, float and bool are C++ keywords, so those names carry a trailing underscore;
		// string is no keyword and goes without. Inside this namespace an unqualified string means
		// the struct declared here, so the standard one must be written std::string.
		struct enum_;
		struct multiEnum;
		struct numeric;
		struct string;
		struct int_;
		struct float_;
		struct bool_;
		struct unitPart;
	}
}
