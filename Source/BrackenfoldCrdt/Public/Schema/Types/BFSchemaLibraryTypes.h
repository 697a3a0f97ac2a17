// Schema types of the product library and what is computed from it: the library with its collections,
// providers and manufacturers, product assemblies, precursors, products and variants, the structural
// product instances of a level, space types with their live loads, and the property value objects
// that parameter maps and loads hold. Include through BFSchemaTypes.h.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnums.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeMacros.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace BFSchema
{
	// The product library of the project; the native side only reads it.
	struct library final : FBFSchemaObject
	{
		// The number and the quoted name identify the type, and no two types in these headers
		// share either. A new type needs a number that is not taken, or two kinds of object could
		// no longer be told apart.
		BF_SCHEMA_TYPE(library, 39, "library")

		TBFSchemaObjectMap<productAssembly> Assemblies;
		// Each map holds the library's objects of one type. Links between these objects, such as a
		// collection's assemblies or a variant's product, are weak references, so the maps are the
		// place where such objects are kept and a reference alone holds none of them.
		TBFSchemaObjectMap<collection> Collections;
		TBFSchemaObjectMap<manufacturer> Manufacturers;
		TBFSchemaObjectMap<manufacturerFacility> ManufacturerFacilities;
		TBFSchemaObjectMap<product> Products;
		TBFSchemaObjectMap<productVariant> ProductVariants;
		TBFSchemaObjectMap<provider> Providers;
		TBFSchemaObjectMap<spaceType> SpaceTypes;
		TBFSchemaObjectMap<spaceLiveLoad> SpaceLiveLoads;

		// Pairs each schema name with a pointer to the member that stores it, so code can walk a
		// type's fields without knowing the type. A member missing from the tuple is invisible to
		// that walk. The quoted name is separate from the C++ name: renaming a member means
		// changing its pointer here, while the string has to stay as the document spells it.
		static constexpr auto Fields()
		{
			return std::tuple{
				Field("assemblies", &library::Assemblies),
				Field("collections", &library::Collections),
				Field("manufacturers", &library::Manufacturers),
				Field("manufacturerFacilities", &library::ManufacturerFacilities),
				Field("products", &library::Products),
				Field("productVariants", &library::ProductVariants),
				Field("providers", &library::Providers),
				Field("spaceTypes", &library::SpaceTypes),
				Field("spaceLiveLoads", &library::SpaceLiveLoads),
			};
		}
	};

	// A named group of assemblies.
	struct collection final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(collection, 8, "collection")

		std::string Name;
		// An optional keeps "no label" apart from an empty label, which a plain string such as
		// Name cannot do.
		std::optional<std::string> MaterialLabel;
		FBFSchemaWeakRef Provider;
		// References rather than objects, so one assembly can stand in several collections, and
		// dropping it from this list leaves the library's Assemblies map as it was. The vector
		// itself does not reject duplicates.
		std::vector<FBFSchemaWeakRef> Assemblies;
		std::string ThumbnailImageUrl;
		// Zero is a real priority here. Test for a value before comparing, since a collection
		// without a priority is not the same as one with priority 0.
		std::optional<int32> SortPriority;
		int32 UpdatedAt = 0;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &collection::Name),
				Field("materialLabel", &collection::MaterialLabel),
				Field("provider", &collection::Provider),
				Field("assemblies", &collection::Assemblies),
				Field("thumbnailImageUrl", &collection::ThumbnailImageUrl),
				Field("sortPriority", &collection::SortPriority),
				Field("updatedAt", &collection::UpdatedAt),
			};
		}
	};

	// Named by weak reference from collections, assemblies, products and space types. A product
	// variant has no provider of its own, so the way to it leads through the variant's Product.
	struct provider final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(provider, 66, "provider")

		std::string Description;
		std::optional<std::string> Icon;
		std::string LegacyId;
		std::string Name;
		std::optional<std::string> Url;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("description", &provider::Description),
				Field("icon", &provider::Icon),
				Field("legacyId", &provider::LegacyId),
				Field("name", &provider::Name),
				Field("url", &provider::Url),
			};
		}
	};

	// Products, variants and facilities point to a manufacturer, but it lists none of them.
	// Finding everything of one manufacturer therefore means walking the library's maps and
	// comparing their references.
	struct manufacturer final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(manufacturer, 40, "manufacturer")

		std::optional<std::string> ContactEmail;
		std::optional<std::string> ContactName;
		std::optional<std::string> ContactPhone;
		std::optional<std::string> Description;
		std::optional<std::string> HeroImage;
		std::optional<std::string> Icon;
		// The schema name drops the b prefix of the member, so this is "isClaimed" in the field
		// list. The other bool members with the prefix follow the same pattern.
		bool bIsClaimed = false;
		std::string LegacyId;
		std::string Name;
		std::optional<std::string> Url;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("contactEmail", &manufacturer::ContactEmail),
				Field("contactName", &manufacturer::ContactName),
				Field("contactPhone", &manufacturer::ContactPhone),
				Field("description", &manufacturer::Description),
				Field("heroImage", &manufacturer::HeroImage),
				Field("icon", &manufacturer::Icon),
				Field("isClaimed", &manufacturer::bIsClaimed),
				Field("legacyId", &manufacturer::LegacyId),
				Field("name", &manufacturer::Name),
				Field("url", &manufacturer::Url),
			};
		}
	};

	struct manufacturerFacility final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(manufacturerFacility, 41, "manufacturerFacility")

		std::string Name;
		std::string Address;
		// Zero for both coordinates is a real point on the globe, so it cannot serve as a sign
		// that the position is missing. Single precision also limits the detail: for coordinates
		// in degrees, neighbouring floats near 120 lie about 0.0000076 apart, which is a little
		// under a metre at the equator.
		float Latitude = 0.0f;
		float Longitude = 0.0f;
		FBFSchemaWeakRef Manufacturer;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &manufacturerFacility::Name),
				Field("address", &manufacturerFacility::Address),
				Field("latitude", &manufacturerFacility::Latitude),
				Field("longitude", &manufacturerFacility::Longitude),
				Field("manufacturer", &manufacturerFacility::Manufacturer),
			};
		}
	};

	// An assembly of products that a polyline, deck region or tool applies (frame, deck or wall).
	struct productAssembly final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(productAssembly, 49, "productAssembly")

		// The assembly it was derived from.
		std::optional<FGuid> OriginalAssemblyId;
		// The enum has no unset state, so a new assembly already reads as a frame. Code that
		// builds a deck or wall assembly has to set this itself.
		EAssemblyType AssemblyType = EAssemblyType::Frame;
		std::vector<FVector2D> PerimeterPoints;
		// The entries are held by the assembly itself, unlike the weak references of a collection.
		// Each entry then points on to a library product, so the path from an assembly to a
		// product is assembly, precursor, Product.
		std::vector<std::shared_ptr<productPrecursor>> Products;
		std::string Name;
		std::string Category;
		std::optional<std::string> ApplicationLabel;
		std::optional<std::string> MaterialLabel;
		FBFSchemaWeakRef Provider;
		std::vector<std::string> Images;
		// Values are property objects from the "properties::" types below. Assemblies, precursors,
		// products, variants and instances each carry a map of their own, so a change in one does
		// not by itself alter another.
		FBFSchemaParameterMap Properties;
		int32 UpdatedAt = 0;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("originalAssemblyId", &productAssembly::OriginalAssemblyId),
				Field("assemblyType", &productAssembly::AssemblyType),
				Field("perimeterPoints", &productAssembly::PerimeterPoints),
				Field("products", &productAssembly::Products),
				Field("name", &productAssembly::Name),
				Field("category", &productAssembly::Category),
				Field("applicationLabel", &productAssembly::ApplicationLabel),
				Field("materialLabel", &productAssembly::MaterialLabel),
				Field("provider", &productAssembly::Provider),
				Field("images", &productAssembly::Images),
				Field("properties", &productAssembly::Properties),
				Field("updatedAt", &productAssembly::UpdatedAt),
			};
		}
	};

	// One product entry of an assembly.
	struct productPrecursor final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(productPrecursor, 52, "productPrecursor")

		std::optional<std::string> Name;
		FBFSchemaWeakRef Product;
		// Stored next to Product and not checked against it here. When Product changes, this
		// reference has to change too, or the entry names a variant that belongs to another
		// product.
		FBFSchemaWeakRef DefaultVariant;
		// Every new entry draws a fresh id, so it matches no owner until the real id is written.
		// Leaving the starting value in place gives an id that looks valid but leads nowhere.
		FGuid OwnerId = FGuid::NewGuid();
		int32 PrecursorIndex = 0;
		// A new entry reads as a column of dimensionality Zero. Neither value shows whether it was
		// chosen or just left alone, so set both when an entry is built.
		EStructuralRole Role = EStructuralRole::Column;
		EDimensionality Dimensionality = EDimensionality::Zero;
		FBFSchemaParameterMap Properties;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &productPrecursor::Name),
				Field("product", &productPrecursor::Product),
				Field("defaultVariant", &productPrecursor::DefaultVariant),
				Field("ownerId", &productPrecursor::OwnerId),
				Field("precursorIndex", &productPrecursor::PrecursorIndex),
				Field("role", &productPrecursor::Role),
				Field("dimensionality", &productPrecursor::Dimensionality),
				Field("properties", &productPrecursor::Properties),
			};
		}
	};

	// Product and variant refer to each other: DefaultVariant names one variant, and each variant
	// names its product through Product. Both links are weak, so they form no ownership cycle. The
	// product does not list its other variants; those are found by comparing Product across the
	// library's ProductVariants.
	struct product final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(product, 48, "product")

		std::vector<EStructuralRole> AllowableStructuralRoles;
		std::string Category;
		FBFSchemaWeakRef DefaultVariant;
		EDimensionality Dimensionality = EDimensionality::Zero;
		// The model shown for the product.
		FBFSchemaWeakRef DisplayAsset;
		EDisplayMaterial DisplayMaterial = EDisplayMaterial::Wood;
		std::optional<std::string> Image;
		FBFSchemaWeakRef Manufacturer;
		std::vector<FBFSchemaWeakRef> ManufacturerFacilities;
		std::string Name;
		FBFSchemaParameterMap Properties;
		FBFSchemaWeakRef Provider;
		int32 UpdatedAt = 0;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("allowableStructuralRoles", &product::AllowableStructuralRoles),
				Field("category", &product::Category),
				Field("defaultVariant", &product::DefaultVariant),
				Field("dimensionality", &product::Dimensionality),
				Field("displayAsset", &product::DisplayAsset),
				Field("displayMaterial", &product::DisplayMaterial),
				Field("image", &product::Image),
				Field("manufacturer", &product::Manufacturer),
				Field("manufacturerFacilities", &product::ManufacturerFacilities),
				Field("name", &product::Name),
				Field("properties", &product::Properties),
				Field("provider", &product::Provider),
				Field("updatedAt", &product::UpdatedAt),
			};
		}
	};

	// Has its own category, display asset, display material, manufacturer and properties beside
	// those of its product. The two sets are stored independently, so editing the product leaves
	// the variant's values unchanged.
	struct productVariant final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(productVariant, 53, "productVariant")

		std::string Category;
		float Depth = 0.0f;
		FBFSchemaWeakRef DisplayAsset;
		EDisplayMaterial DisplayMaterial = EDisplayMaterial::Wood;
		std::vector<std::string> ImageUrls;
		// A new variant starts out disabled and with no design options listed, so code that
		// creates one has to enable it explicitly.
		bool bIsEnabled = false;
		std::vector<FBFSchemaWeakRef> EnabledOverrideDesignOptions;
		float Length = 0.0f;
		FBFSchemaWeakRef Manufacturer;
		std::string Name;
		FBFSchemaWeakRef Product;
		FBFSchemaParameterMap Properties;
		std::string Sku;
		float Width = 0.0f;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("category", &productVariant::Category),
				Field("depth", &productVariant::Depth),
				Field("displayAsset", &productVariant::DisplayAsset),
				Field("displayMaterial", &productVariant::DisplayMaterial),
				Field("imageUrls", &productVariant::ImageUrls),
				Field("isEnabled", &productVariant::bIsEnabled),
				Field("enabledOverrideDesignOptions", &productVariant::EnabledOverrideDesignOptions),
				Field("length", &productVariant::Length),
				Field("manufacturer", &productVariant::Manufacturer),
				Field("name", &productVariant::Name),
				Field("product", &productVariant::Product),
				Field("properties", &productVariant::Properties),
				Field("sku", &productVariant::Sku),
				Field("width", &productVariant::Width),
			};
		}
	};

	// A structural product instance computed for a level.
	struct productInstance final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(productInstance, 50, "productInstance")

		EDimensionality Dimensionality = EDimensionality::Zero;
		FVector DisplayOffset;
		FVector ForwardVector;
		// False until something sets it, so an instance that was only constructed does not pass
		// for a computed one.
		bool bIsValid = false;
		// Logical and physical positions are separate lists, and nothing in this type ties their
		// lengths together. Check each list's own size before indexing it.
		std::vector<FVector> LogicalPositions;
		std::vector<FVector> PhysicalPositions;
		// Holes of a planar product.
		std::vector<std::shared_ptr<edgeLoop3D>> PlanarHoles;
		FBFSchemaWeakRef Product;
		FBFSchemaParameterMap Properties;
		// Parameters that override the instance's own; maintained by the HTML application.
		FBFSchemaParameterMap OverrideProperties;
		FVector UpVector;
		EStructuralRole Role = EStructuralRole::Column;
		FBFSchemaWeakRef Variant;
		// An instance carries the same OwnerId, PrecursorIndex and Role members as
		// productPrecursor. Fresh random ids mean that a new instance matches no owner and no
		// level until both ids are filled in.
		FGuid OwnerId = FGuid::NewGuid();
		FGuid LevelId = FGuid::NewGuid();
		int32 PrecursorIndex = 0;
		int32 SignatureSuffix = 0;
		// Levels beyond the one in LevelId. A search for the instances of a level that looks at
		// LevelId alone misses those listed here.
		std::vector<FGuid> AdditionalLevelIds;
		std::vector<FBFSchemaWeakRef> Mates;
		// Drawn anew for each instance, so every new instance begins in a group of its own.
		// Instances share a group only once the same id has been written to each of them.
		FGuid SwapGroupId = FGuid::NewGuid();
		// Plain ids, in contrast to the weak references in Mates, so the two lists cannot be
		// handled by the same lookup. The link is stored on one side only, and the type does not
		// add the matching entry to the other instance.
		std::vector<FGuid> ConnectedInstanceIds;

		// OverrideProperties is the one field here marked read-only, while Properties beside it is
		// an ordinary field. Native code that changes a parameter therefore writes to Properties.
		static constexpr auto Fields()
		{
			return std::tuple{
				Field("dimensionality", &productInstance::Dimensionality),
				Field("displayOffset", &productInstance::DisplayOffset),
				Field("forwardVector", &productInstance::ForwardVector),
				Field("isValid", &productInstance::bIsValid),
				Field("logicalPositions", &productInstance::LogicalPositions),
				Field("physicalPositions", &productInstance::PhysicalPositions),
				Field("planarHoles", &productInstance::PlanarHoles),
				Field("product", &productInstance::Product),
				Field("properties", &productInstance::Properties),
				ReadOnlyField("overrideProperties", &productInstance::OverrideProperties),
				Field("upVector", &productInstance::UpVector),
				Field("role", &productInstance::Role),
				Field("variant", &productInstance::Variant),
				Field("ownerId", &productInstance::OwnerId),
				Field("levelId", &productInstance::LevelId),
				Field("precursorIndex", &productInstance::PrecursorIndex),
				Field("signatureSuffix", &productInstance::SignatureSuffix),
				Field("additionalLevelIds", &productInstance::AdditionalLevelIds),
				Field("mates", &productInstance::Mates),
				Field("swapGroupId", &productInstance::SwapGroupId),
				Field("connectedInstanceIds", &productInstance::ConnectedInstanceIds),
			};
		}
	};

	// A product instance named by reference.
	struct productInstanceKey final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(productInstanceKey, 51, "productInstanceKey")

		FBFSchemaWeakRef Instance;
		// The level is a weak reference here, while the instance stores its own level as a plain
		// id in LevelId. Comparing the two needs the id behind the reference.
		FBFSchemaWeakRef Level;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("instance", &productInstanceKey::Instance),
				Field("level", &productInstanceKey::Level),
			};
		}
	};

	// The live load is a reference to an entry of the library's SpaceLiveLoads, so several space
	// types can share one load, and an edit to it affects all of them.
	struct spaceType final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(spaceType, 72, "spaceType")

		std::string DisplayName;
		std::string Abbreviation;
		std::string Category;
		// A new space type already reads as A1, which is also a real classification, so the value
		// alone does not prove that someone assigned it.
		ECodeClassification CodeClassification = ECodeClassification::A1;
		std::string Color;
		bool bIsVoid = false;
		bool bIsSellableOrRentable = false;
		bool bContributesToFar = false;
		bool bContributesToGfa = false;
		FBFSchemaWeakRef SpaceLiveLoad;
		FBFSchemaWeakRef Provider;
		std::optional<std::string> ImageUrl;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("displayName", &spaceType::DisplayName),
				Field("abbreviation", &spaceType::Abbreviation),
				Field("category", &spaceType::Category),
				Field("codeClassification", &spaceType::CodeClassification),
				Field("color", &spaceType::Color),
				Field("isVoid", &spaceType::bIsVoid),
				Field("isSellableOrRentable", &spaceType::bIsSellableOrRentable),
				Field("contributesToFar", &spaceType::bContributesToFar),
				Field("contributesToGfa", &spaceType::bContributesToGfa),
				Field("spaceLiveLoad", &spaceType::SpaceLiveLoad),
				Field("provider", &spaceType::Provider),
				Field("imageUrl", &spaceType::ImageUrl),
			};
		}
	};

	// The live load of a space type.
	struct spaceLiveLoad final : FBFSchemaObject
	{
		BF_SCHEMA_TYPE(spaceLiveLoad, 71, "spaceLiveLoad")

		std::string Name;
		// Property value objects of any of the "properties::" types.
		std::shared_ptr<FBFSchemaObject> UniformLoad;
		// Both loads are null in a new object. The pointer has the base type, so find out which
		// property type it holds before reading a value: a numeric carries a unit, a float_ does
		// not.
		std::shared_ptr<FBFSchemaObject> ConcentratedLoad;
		EAsceReductionType AsceReductionType = EAsceReductionType::Reducible;
		bool bVariations = false;

		static constexpr auto Fields()
		{
			return std::tuple{
				Field("name", &spaceLiveLoad::Name),
				Field("uniformLoad", &spaceLiveLoad::UniformLoad),
				Field("concentratedLoad", &spaceLiveLoad::ConcentratedLoad),
				Field("asceReductionType", &spaceLiveLoad::AsceReductionType),
				Field("variations", &spaceLiveLoad::bVariations),
			};
		}
	};

	// The property value objects of parameter maps, loads and distances.
	namespace properties
	{
		// Describes a layered panel through two parallel lists. Nothing here compares their
		// lengths, so adding or removing a layer means changing both: a panel with three layers
		// needs three direction flags and three thickness objects, in the same order.
		struct cltLayers final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(cltLayers, 57, "properties::cltLayers")

			std::vector<bool> MajorDirection;
			// One property value object per layer.
			std::vector<std::shared_ptr<FBFSchemaObject>> Thickness;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("majorDirection", &cltLayers::MajorDirection),
					Field("thickness", &cltLayers::Thickness),
				};
			}
		};

		// The trailing underscore is there because enum is a C++ keyword; the schema name does
		// without it. The same holds for int_, float_ and bool_.
		struct enum_ final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(enum_, 58, "properties::enum")

			std::string EnumName;
			// The chosen value is text, qualified by EnumName. The same text under two enum names
			// is two different values, so compare both members.
			std::string Value;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("enumName", &enum_::EnumName),
					Field("value", &enum_::Value),
				};
			}
		};

		// Like enum_, but with any number of values from one enum. An empty list means that none
		// is chosen, and the vector does not filter out repeated values.
		struct multiEnum final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(multiEnum, 59, "properties::multiEnum")

			std::string EnumName;
			std::vector<std::string> Values;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("enumName", &multiEnum::EnumName),
					Field("values", &multiEnum::Values),
				};
			}
		};

		// The only scalar property type here that carries a unit. Value means nothing without it,
		// so copying or converting one has to take Unit along: 10 with a single Cm part of
		// exponent 1 is a length, and 10 with exponent 2 is an area.
		struct numeric final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(numeric, 60, "properties::numeric")

			// The parts of the unit, each with its exponent.
			std::vector<std::shared_ptr<unitPart>> Unit;
			float Value = 0.0f;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("unit", &numeric::Unit),
					Field("value", &numeric::Value),
				};
			}
		};

		// Within this namespace the bare name string means this struct, so text members have to be
		// written as std::string.
		struct string final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(string, 61, "properties::string")

			std::string Value;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &string::Value),
				};
			}
		};

		// A whole number without a unit. It is a type of its own beside float_ and numeric, so
		// code that expects a number has to handle each of the three.
		struct int_ final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(int_, 62, "properties::int")

			int32 Value = 0;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &int_::Value),
				};
			}
		};

		struct float_ final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(float_, 63, "properties::float")

			float Value = 0.0f;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &float_::Value),
				};
			}
		};

		struct bool_ final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(bool_, 64, "properties::bool")

			bool Value = false;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("value", &bool_::Value),
				};
			}
		};

		// One factor of a unit; the parts of a numeric multiply together. A density, for example,
		// takes two parts: mass with exponent 1 and length with exponent -3.
		struct unitPart final : FBFSchemaObject
		{
			BF_SCHEMA_TYPE(unitPart, 65, "properties::unitPart")

			EUnitDimension Dimension = EUnitDimension::Mass;
			// With exponent 0 a factor is 1 and adds nothing to the unit, which is how a new part
			// starts. Dimension and NativeUnit start as Mass and Cm, which do not belong together,
			// so set all three members at once.
			int32 Exponent = 0;
			ENativeUnit NativeUnit = ENativeUnit::Cm;

			static constexpr auto Fields()
			{
				return std::tuple{
					Field("dimension", &unitPart::Dimension),
					Field("exponent", &unitPart::Exponent),
					Field("nativeUnit", &unitPart::NativeUnit),
				};
			}
		};
	}
}
