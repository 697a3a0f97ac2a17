/*
 * Expands BF_SCHEMA_TYPE_IMPL for the library, product and space types and for the value types
 * under properties.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
	// enum_, int_, float_ and bool_ end in an underscore because the bare words are C++ keywords;
	// string is not one and goes without. The underscore is part of the class name, so both
	// arguments carry it.
	BF_SCHEMA_TYPE_IMPL(library, library)
	BF_SCHEMA_TYPE_IMPL(collection, collection)
	BF_SCHEMA_TYPE_IMPL(provider, provider)
	BF_SCHEMA_TYPE_IMPL(manufacturer, manufacturer)
	BF_SCHEMA_TYPE_IMPL(manufacturerFacility, manufacturerFacility)
	BF_SCHEMA_TYPE_IMPL(productAssembly, productAssembly)
	BF_SCHEMA_TYPE_IMPL(productPrecursor, productPrecursor)
	BF_SCHEMA_TYPE_IMPL(product, product)
	BF_SCHEMA_TYPE_IMPL(productVariant, productVariant)
	BF_SCHEMA_TYPE_IMPL(productInstance, productInstance)
	BF_SCHEMA_TYPE_IMPL(productInstanceKey, productInstanceKey)
	BF_SCHEMA_TYPE_IMPL(spaceType, spaceType)
	BF_SCHEMA_TYPE_IMPL(spaceLiveLoad, spaceLiveLoad)
	BF_SCHEMA_TYPE_IMPL(properties::cltLayers, cltLayers)
	BF_SCHEMA_TYPE_IMPL(properties::enum_, enum_)
	BF_SCHEMA_TYPE_IMPL(properties::multiEnum, multiEnum)
	BF_SCHEMA_TYPE_IMPL(properties::numeric, numeric)
	BF_SCHEMA_TYPE_IMPL(properties::string, string)
	BF_SCHEMA_TYPE_IMPL(properties::int_, int_)
	BF_SCHEMA_TYPE_IMPL(properties::float_, float_)
	BF_SCHEMA_TYPE_IMPL(properties::bool_, bool_)
	BF_SCHEMA_TYPE_IMPL(properties::unitPart, unitPart)
}
