/*
 * Expands BF_SCHEMA_TYPE_IMPL for the project, app state, view, selection, asset and metric types,
 * and defines the function that makes a selectionKey.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
	// appState is a schema type and also the scope of another one, lastUsedAssemblies, so a change
	// to its name touches both lines.
	BF_SCHEMA_TYPE_IMPL(project, project)
	BF_SCHEMA_TYPE_IMPL(projectDetails, projectDetails)
	BF_SCHEMA_TYPE_IMPL(appState, appState)
	BF_SCHEMA_TYPE_IMPL(appState::lastUsedAssemblies, lastUsedAssemblies)
	BF_SCHEMA_TYPE_IMPL(projectCameraViews, projectCameraViews)
	BF_SCHEMA_TYPE_IMPL(minimalViewInfo, minimalViewInfo)
	BF_SCHEMA_TYPE_IMPL(transform, transform)
	BF_SCHEMA_TYPE_IMPL(visibilityState, visibilityState)
	BF_SCHEMA_TYPE_IMPL(visibilityLayer, visibilityLayer)
	BF_SCHEMA_TYPE_IMPL(focusChain, focusChain)
	BF_SCHEMA_TYPE_IMPL(selectionState, selectionState)
	BF_SCHEMA_TYPE_IMPL(selectionKey, selectionKey)
	BF_SCHEMA_TYPE_IMPL(assets::gltfAsset, gltfAsset)
	BF_SCHEMA_TYPE_IMPL(assets::imageAsset, imageAsset)
	BF_SCHEMA_TYPE_IMPL(assets::otherAsset, otherAsset)
	BF_SCHEMA_TYPE_IMPL(metrics::categoryMetric, categoryMetric)
	BF_SCHEMA_TYPE_IMPL(metrics::productMetric, productMetric)

	std::shared_ptr<selectionKey> MakeSelectionKey()
	{
		return New<selectionKey>();
	}
}
