#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <array>

namespace BFSchema
{
	namespace
	{
		// The constructor draws the fresh id, a placeholder that a reader replaces with the stored "_id".
		// A second draw to overwrite it would be just as fresh and cost a random draw per object read.
		template <typename ObjectType>
		std::shared_ptr<FBFSchemaObject> CreateWithFreshId()
		{
			return ObjectType::Create();
		}

		template <typename... ObjectTypes>
		constexpr std::array<FBFSchemaTypeInfo, sizeof...(ObjectTypes)> MakeTypeTable()
		{
			return {{{ObjectTypes::StaticTypeId, ObjectTypes::StaticTypeName, &CreateWithFreshId<ObjectTypes>}...}};
		}

		constexpr auto TypeTable = MakeTypeTable<
			appState, appState::lastUsedAssemblies, assets::gltfAsset, assets::imageAsset, assets::otherAsset,
			building, buildingCalculatedData, buildingPlacement, collection, deckRegion, designCanvas, designOption,
			edgeLoop, edgeLoop3D, errorList, error, errorMessage, errorSystemKey, focusChain,
			gravitySolver::takedownMessage, gravitySolver::additionalAreaLoad,
			gravitySolver::baseElementFilterLevelNumberCondition, gravitySolver::baseElementFilterRoleCondition,
			gravitySolver::baseElementFilterTestMaterialCondition, gravitySolver::baseElementFilterAndOperation,
			gravitySolver::baseElementFilterOrOperation, gravitySolver::baseElementFilterNotOperation,
			gravitySolver::fireCondition, gravitySolver::checkOptions, gravitySolver::groupCheckOptions,
			gravitySolver::groupFireConditions, gravitySolver::groupLoadCases, gravitySolver::groupOptions,
			gravitySolver::groupSelfWeight, gravitySolver::loadCase, gravitySolver::loadCombination,
			gravitySolver::settings, keyPlan, level, library, manufacturer, manufacturerFacility,
			metrics::categoryMetric, metrics::productMetric, minimalViewInfo, node, polyline, polylineOverlay, product,
			productAssembly, productInstance, productInstanceKey, productPrecursor, productVariant, project,
			projectCameraViews, projectDetails, properties::cltLayers, properties::enum_, properties::multiEnum,
			properties::numeric, properties::string, properties::int_, properties::float_, properties::bool_,
			properties::unitPart, provider, referenceUnderlayImage, site, sitePlacement, space, spaceLiveLoad, spaceType,
			selectionKey, selectionState, transform, visibilityLayer, visibilityState>();

		constexpr bool IdsRunInOrder()
		{
			for (std::size_t Index = 0; Index < TypeTable.size(); ++Index)
			{
				if (TypeTable[Index].TypeId != static_cast<int32>(Index))
				{
					return false;
				}
			}
			return true;
		}

		static_assert(TypeTable.size() == 78, "the schema has 78 types");
		static_assert(IdsRunInOrder(), "the type table lists the types in type-id order");
	}

	std::span<const FBFSchemaTypeInfo> GetSchemaTypeTable()
	{
		return TypeTable;
	}

	std::shared_ptr<FBFSchemaObject> CreateObjectByTypeName(std::string_view TypeName)
	{
		// A read makes runs of one type (a line's nodes): the last type found is asked first. Names
		// that match ignoring case match the same first entry, so this finds what the walk finds.
		thread_local const FBFSchemaTypeInfo* LastFound = nullptr;
		if (LastFound != nullptr && FStringUtils::Equals(TypeName, LastFound->TypeName, ESearchCase::IgnoreCase))
		{
			return LastFound->Create();
		}
		for (const FBFSchemaTypeInfo& Entry : TypeTable)
		{
			if (FStringUtils::Equals(TypeName, Entry.TypeName, ESearchCase::IgnoreCase))
			{
				LastFound = &Entry;
				return Entry.Create();
			}
		}
		return nullptr;
	}
}
