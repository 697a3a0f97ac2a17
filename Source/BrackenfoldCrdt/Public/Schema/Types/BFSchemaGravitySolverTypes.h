// Schema types of the gravity solver settings of a building and of the project's error list.
// Include through BFSchemaTypes.h.
//
// Each settings group applies to the structural elements its element filter selects; a filter is a
// tree of conditions joined by and, or and not. The native side only reads the settings.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnums.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeMacros.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace BFSchema
{
	namespace gravitySolver
	{
		// The six filter types, always in this order.
		using FElementFilter = TBFSchemaVariant<baseElementFilterLevelNumberCondition, baseElementFilterRoleCondition,
			baseElementFilterTestMaterialCondition, baseElementFilterAndOperation, baseElementFilterOrOperation,
			baseElementFilterNotOperation>;
		using FElementFilterConditions = TBFSchemaVariantArray<baseElementFilterLevelNumberCondition,
			baseElementFilterRoleCondition, baseElementFilterTestMaterialCondition, baseElementFilterAndOperation,
			baseElementFilterOrOperation, baseElementFilterNotOperation>;

		// Leaf of a filter tree that tests an element's level number. Like the other two condition
		// types it has a single value under the key "value", so only the type name tells the
		// stored conditions apart.
		struct baseElementFilterLevelNumberCondition final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(baseElementFilterLevelNumberCondition, 21, "gravitySolver::baseElementFilterLevelNumberCondition")

			// A level number.
			int32 Value = 0;

			// Binds the stored key to the member, which is how generic code reaches the value. The
			// function body is compiled once the struct is complete, so it can name any member
			// whatever the order of declaration.
			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &baseElementFilterLevelNumberCondition::Value),
				};
			}
		};

		// Leaf that tests an element's structural role. The default of Beam is a real role, so a
		// condition whose value was never set looks the same as one that asks for beams.
		struct baseElementFilterRoleCondition final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(baseElementFilterRoleCondition, 22, "gravitySolver::baseElementFilterRoleCondition")

			EFilterElementRole Value = EFilterElementRole::Beam;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &baseElementFilterRoleCondition::Value),
				};
			}
		};

		// Leaf that compares against a material given as text and not as an enumeration, so no set
		// of allowed values is enforced here.
		struct baseElementFilterTestMaterialCondition final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(
				baseElementFilterTestMaterialCondition, 23, "gravitySolver::baseElementFilterTestMaterialCondition")

			std::string Value;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &baseElementFilterTestMaterialCondition::Value),
				};
			}
		};

		// Inner node that selects an element when its conditions all hold. With a level number
		// condition of 3 and a role condition of Beam, it selects the beams of level 3.
		struct baseElementFilterAndOperation final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(baseElementFilterAndOperation, 24, "gravitySolver::baseElementFilterAndOperation")

			FElementFilterConditions Conditions;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("conditions", &baseElementFilterAndOperation::Conditions),
				};
			}
		};

		// Inner node that selects an element when at least one condition holds. As the operations
		// are alternatives of the same variant array, an or can sit inside an and, and the
		// reverse, to any depth.
		struct baseElementFilterOrOperation final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(baseElementFilterOrOperation, 25, "gravitySolver::baseElementFilterOrOperation")

			FElementFilterConditions Conditions;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("conditions", &baseElementFilterOrOperation::Conditions),
				};
			}
		};

		// Inner node that negates. Its operand is the same kind of list as in the other two
		// operations and not a single filter, so code that evaluates it has to deal with an empty
		// list and with several conditions.
		struct baseElementFilterNotOperation final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(baseElementFilterNotOperation, 26, "gravitySolver::baseElementFilterNotOperation")

			FElementFilterConditions Conditions;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("conditions", &baseElementFilterNotOperation::Conditions),
				};
			}
		};

		// The gravity solver settings of a building.
		struct settings final : FBFSchemaObject
		{
			// The schema name carries the "gravitySolver::" prefix while the first argument is the
			// bare struct name. The prefix is part of the name to match, here and in the other
			// types of this namespace.
			BF_SCHEMA_TYPE(settings, 36, "gravitySolver::settings")

			std::vector<std::shared_ptr<additionalAreaLoad>> AdditionalAreaLoads;
			// In this and the next four arrays each element pairs its own filter with a group of
			// options. Nothing in the structure keeps two filters from selecting the same element,
			// so the position in the array may matter to the code that applies them.
			std::vector<std::shared_ptr<groupCheckOptions>> GroupCheckOptions;
			// The key is "groupIncludesSelfWeight", although the elements are of type
			// groupSelfWeight.
			std::vector<std::shared_ptr<groupSelfWeight>> GroupIncludesSelfWeight;
			std::vector<std::shared_ptr<groupLoadCases>> GroupLoadCases;
			std::vector<std::shared_ptr<groupFireConditions>> GroupFireConditions;
			std::vector<std::shared_ptr<groupOptions>> GroupOptions;
			// Holds a numeric property object and not a plain float; it exists from construction,
			// so its presence does not show that a distance was set.
			std::shared_ptr<properties::numeric> MinimumDoubleBeamDistance = New<properties::numeric>();
			bool bDoubleBeamsAreFireProtected = false;
			bool bWarnOnDeflectionForDoubleBeamSupportedPanel = false;
			// Unset differs from an empty string: test has_value() and not the text. It is a plain
			// id string and carries no type name, unlike a weak reference.
			std::optional<std::string> OverrideLowestLevelId;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("additionalAreaLoads", &settings::AdditionalAreaLoads),
					Field("groupCheckOptions", &settings::GroupCheckOptions),
					Field("groupIncludesSelfWeight", &settings::GroupIncludesSelfWeight),
					Field("groupLoadCases", &settings::GroupLoadCases),
					Field("groupFireConditions", &settings::GroupFireConditions),
					Field("groupOptions", &settings::GroupOptions),
					Field("minimumDoubleBeamDistance", &settings::MinimumDoubleBeamDistance),
					Field("doubleBeamsAreFireProtected", &settings::bDoubleBeamsAreFireProtected),
					Field("warnOnDeflectionForDoubleBeamSupportedPanel",
						&settings::bWarnOnDeflectionForDoubleBeamSupportedPanel),
					Field("overrideLowestLevelId", &settings::OverrideLowestLevelId),
				};
			}
		};

		// An area load added to floors or roofs.
		struct additionalAreaLoad final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(additionalAreaLoad, 20, "gravitySolver::additionalAreaLoad")

			EAreaLoadAppliesTo AppliesTo = EAreaLoadAppliesTo::Floor;
			ELoadCategory Category = ELoadCategory::Dead;
			std::string Name;
			std::shared_ptr<properties::numeric> Value = New<properties::numeric>();

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("appliesTo", &additionalAreaLoad::AppliesTo),
					Field("category", &additionalAreaLoad::Category),
					Field("name", &additionalAreaLoad::Name),
					Field("value", &additionalAreaLoad::Value),
				};
			}
		};

		// Check options for the elements picked by the filter. The options are kept in a map by
		// id, so one group can carry settings for several checks.
		struct groupCheckOptions final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(groupCheckOptions, 29, "gravitySolver::groupCheckOptions")

			FElementFilter ElementFilter;
			std::optional<std::string> GroupKey;
			TBFSchemaObjectMap<checkOptions> CheckOptionsById;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("elementFilter", &groupCheckOptions::ElementFilter),
					Field("groupKey", &groupCheckOptions::GroupKey),
					Field("checkOptionsById", &groupCheckOptions::CheckOptionsById),
				};
			}
		};

		// Options of a single check, stored as named property values in place of fixed members, so
		// the set of options can differ from check to check.
		struct checkOptions final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(checkOptions, 28, "gravitySolver::checkOptions")

			FBFSchemaParameterMap Properties;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("properties", &checkOptions::Properties),
				};
			}
		};

		// Fire exposure for the elements picked by the filter.
		struct groupFireConditions final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(groupFireConditions, 30, "gravitySolver::groupFireConditions")

			FElementFilter ElementFilter;
			// Starts null, unlike the nested objects made with New, so a group can exist without a
			// condition and readers must test the pointer.
			std::shared_ptr<fireCondition> FireCondition;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("elementFilter", &groupFireConditions::ElementFilter),
					Field("fireCondition", &groupFireConditions::FireCondition),
				};
			}
		};

		struct fireCondition final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(fireCondition, 27, "gravitySolver::fireCondition")

			// Fire duration in minutes.
			float DurationMinutes = 0.0f;
			// Faces listed one by one; an empty list names no exposed face, and the vector does
			// not prevent duplicates.
			std::vector<EExposedFace> ExposedFaces;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("durationMinutes", &fireCondition::DurationMinutes),
					Field("exposedFaces", &fireCondition::ExposedFaces),
				};
			}
		};

		// Load cases for the elements picked by the filter, together with the id of the design
		// standard variant they belong to.
		struct groupLoadCases final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(groupLoadCases, 31, "gravitySolver::groupLoadCases")

			FElementFilter ElementFilter;
			std::string DesignStandardVariantId;
			std::string Label;
			std::vector<std::shared_ptr<loadCase>> LoadCases;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("elementFilter", &groupLoadCases::ElementFilter),
					Field("designStandardVariantId", &groupLoadCases::DesignStandardVariantId),
					Field("label", &groupLoadCases::Label),
					Field("loadCases", &groupLoadCases::LoadCases),
				};
			}
		};

		// A load case under one design standard clause, made up of the limit states it applies to
		// and its load combinations.
		struct loadCase final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(loadCase, 34, "gravitySolver::loadCase")

			bool bEnabled = false;
			// Text stored beside LoadCombinations. The factors are held separately there, and
			// nothing in this type keeps the two in step.
			std::string Equation;
			std::string DesignStandardReference;
			std::vector<ELimitState> LimitStates;
			std::vector<std::shared_ptr<loadCombination>> LoadCombinations;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("enabled", &loadCase::bEnabled),
					Field("equation", &loadCase::Equation),
					Field("designStandardReference", &loadCase::DesignStandardReference),
					Field("limitStates", &loadCase::LimitStates),
					Field("loadCombinations", &loadCase::LoadCombinations),
				};
			}
		};

		// One factor per load category.
		struct loadCombination final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(loadCombination, 35, "gravitySolver::loadCombination")

			float Dead = 0.0f;
			float Earthquake = 0.0f;
			float Live = 0.0f;
			// Separate from Live: setting only Live gives live loads on roofs no weight.
			float LiveRoof = 0.0f;
			float Rain = 0.0f;
			float Snow = 0.0f;
			float Wind = 0.0f;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("dead", &loadCombination::Dead),
					Field("earthquake", &loadCombination::Earthquake),
					Field("live", &loadCombination::Live),
					Field("liveRoof", &loadCombination::LiveRoof),
					Field("rain", &loadCombination::Rain),
					Field("snow", &loadCombination::Snow),
					Field("wind", &loadCombination::Wind),
				};
			}
		};

		// General options for the elements picked by the filter, keyed like the properties of
		// checkOptions.
		struct groupOptions final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(groupOptions, 32, "gravitySolver::groupOptions")

			FElementFilter ElementFilter;
			FBFSchemaParameterMap Options;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("elementFilter", &groupOptions::ElementFilter),
					Field("options", &groupOptions::Options),
				};
			}
		};

		// Says whether the elements picked by the filter count their own weight. The two flags are
		// independent, so structural and non-structural weight can be switched separately.
		struct groupSelfWeight final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(groupSelfWeight, 33, "gravitySolver::groupSelfWeight")

			FElementFilter ElementFilter;
			bool bIncludeSelfWeight = false;
			bool bIncludeNonStructuralSelfWeight = false;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("elementFilter", &groupSelfWeight::ElementFilter),
					Field("includeSelfWeight", &groupSelfWeight::bIncludeSelfWeight),
					Field("includeNonStructuralSelfWeight", &groupSelfWeight::bIncludeNonStructuralSelfWeight),
				};
			}
		};

		// One message of a level's gravity takedown.
		struct takedownMessage final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(takedownMessage, 19, "gravitySolver::takedownMessage")

			ETakedownMessageLevel Level = ETakedownMessageLevel::Info;
			ETakedownMessageCode Code = ETakedownMessageCode::TakeDownGraphFailed;
			// The instances the message is about.
			std::vector<FBFSchemaWeakRef> ProductInstances;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("level", &takedownMessage::Level),
					Field("code", &takedownMessage::Code),
					Field("productInstances", &takedownMessage::ProductInstances),
				};
			}
		};
	}

	// The project's errors.
	struct errorList final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(errorList, 14, "errorList")

		std::vector<std::shared_ptr<error>> Errors;
		TBFSchemaObjectMap<errorMessage> Messages;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("errors", &errorList::Errors),
				Field("messages", &errorList::Messages),
			};
		}
	};

	// One error of a building, with the object that set it off and the instances that fail because
	// of it. Instances are weak references, so an error can outlive them.
	struct error final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(error, 15, "error")

		std::string KeyedError;
		FBFSchemaWeakRef Building;
		// The drawn object that caused the error.
		std::shared_ptr<selectionKey> InstigatorDriver = New<selectionKey>();
		FBFSchemaWeakRef InstigatorProductInstance;
		std::vector<FBFSchemaWeakRef> FailingProductInstances;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("keyedError", &error::KeyedError),
				Field("building", &error::Building),
				Field("instigatorDriver", &error::InstigatorDriver),
				Field("instigatorProductInstance", &error::InstigatorProductInstance),
				Field("failingProductInstances", &error::FailingProductInstances),
			};
		}
	};

	// A message raised by a named system about a building. It identifies instances and drawn
	// objects by key objects that it owns, where error uses weak references for its instances.
	struct errorMessage final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(errorMessage, 16, "errorMessage")

		std::string KeyedError;
		FBFSchemaWeakRef Building;
		// A default message gets a fresh key, and with it a fresh random ContextObject, until the
		// real key is assigned.
		std::shared_ptr<errorSystemKey> SystemKey = New<errorSystemKey>();
		std::vector<std::shared_ptr<productInstanceKey>> ProductInstanceKeys;
		std::vector<std::shared_ptr<selectionKey>> DriverSelectionKeys;
		bool bSendToMonitoring = false;
		// Unset means that no context was given, which is distinct from an empty text.
		std::optional<std::string> DeveloperContext;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("keyedError", &errorMessage::KeyedError),
				Field("building", &errorMessage::Building),
				Field("systemKey", &errorMessage::SystemKey),
				Field("productInstanceKeys", &errorMessage::ProductInstanceKeys),
				Field("driverSelectionKeys", &errorMessage::DriverSelectionKeys),
				Field("sendToMonitoring", &errorMessage::bSendToMonitoring),
				Field("developerContext", &errorMessage::DeveloperContext),
			};
		}
	};

	// The system that raised an error message and its context object.
	struct errorSystemKey final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(errorSystemKey, 17, "errorSystemKey")

		FGuid ContextObject = FGuid::NewGuid();
		std::string SystemName;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("contextObject", &errorSystemKey::ContextObject),
				Field("systemName", &errorSystemKey::SystemName),
			};
		}
	};
}
