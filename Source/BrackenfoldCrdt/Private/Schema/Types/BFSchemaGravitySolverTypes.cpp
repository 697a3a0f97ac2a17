/*
 * Expands BF_SCHEMA_TYPE_IMPL for the gravitySolver types and for four error types that sit
 * directly in BFSchema. Each of these classes is also listed in the type factory's table, whose
 * order, unlike the one here, must follow the type ids.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
	// The first argument names the class as reached from BFSchema and the second is its last part
	// without the scope, so gravitySolver::loadCase pairs with loadCase. For the error types,
	// which have no inner scope, both are the same.
	BF_SCHEMA_TYPE_IMPL(gravitySolver::baseElementFilterLevelNumberCondition, baseElementFilterLevelNumberCondition)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::baseElementFilterRoleCondition, baseElementFilterRoleCondition)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::baseElementFilterTestMaterialCondition, baseElementFilterTestMaterialCondition)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::baseElementFilterAndOperation, baseElementFilterAndOperation)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::baseElementFilterOrOperation, baseElementFilterOrOperation)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::baseElementFilterNotOperation, baseElementFilterNotOperation)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::settings, settings)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::additionalAreaLoad, additionalAreaLoad)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::groupCheckOptions, groupCheckOptions)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::checkOptions, checkOptions)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::groupFireConditions, groupFireConditions)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::fireCondition, fireCondition)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::groupLoadCases, groupLoadCases)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::loadCase, loadCase)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::loadCombination, loadCombination)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::groupOptions, groupOptions)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::groupSelfWeight, groupSelfWeight)
	BF_SCHEMA_TYPE_IMPL(gravitySolver::takedownMessage, takedownMessage)
	BF_SCHEMA_TYPE_IMPL(errorList, errorList)
	BF_SCHEMA_TYPE_IMPL(error, error)
	BF_SCHEMA_TYPE_IMPL(errorMessage, errorMessage)
	BF_SCHEMA_TYPE_IMPL(errorSystemKey, errorSystemKey)
}
