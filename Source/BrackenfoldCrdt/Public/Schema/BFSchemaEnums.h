// The enumerations of the shared-state schema with their stored strings, one table each. The strings
// are the contract with the HTML application; the values are their row numbers.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnum.h"

#include <string_view>

namespace BFSchema
{
	// Enumerator order here and row order in the matching table below are one fact written twice,
	// and nothing compares them. A value inserted in the middle without its row shifts every later
	// string; a value added at the end without a row lies outside the table and is written as the
	// string of row 0. With no match, EnumFromString returns the first enumerator, so here the
	// text "1" gives Zero, not One.
	enum class EDimensionality : int32 { Zero, One, Two };
	enum class EDisplayMaterial : int32 { Wood, Steel, Concrete };
	enum class EMetricUnit : int32 { Each, Lineal, Area, Volume, Tonnage, Weight };
	enum class EUnitDimension : int32 { Mass, Length, Pressure, Force, Angle, Time, Temperature };
	// The first enumerator is also what unmatched text becomes, so an unknown code reads as
	// TakeDownGraphFailed, not as InternalError.
	enum class ETakedownMessageCode : int32
	{
		TakeDownGraphFailed, PanelizationFailed, BaysOverlap, BaysIntersect, UnsupportedInstance,
		ColumnsUnderPurlin, BeamsInvalidSupports, InternalError,
	};
	// Unmatched text such as "fatal" becomes Info, the first value, and so not Error.
	enum class ETakedownMessageLevel : int32 { Info, Warning, Error };
	enum class ELoadCategory : int32
	{
		Dead, Earthquake, Live, LiveHeavy, LiveRoof, LiveNonreducible, LiveRoofNonreducible, Rain, Snow, Wind,
	};
	enum class EAreaLoadAppliesTo : int32 { Floor, Roof };
	// Names may repeat between enumerations because each is scoped and has its own table: "site"
	// is value 9 here but 6 in EVisibilityLayerName. A number taken from one must not be cast to
	// the other.
	enum class EPolylineRole : int32
	{
		Bay, DeckPartition, DeckBoundary, Space, Facade, Guide, LengthMeasure, AngleMeasure, Core, Site,
		DepthWidthMeasure,
	};
	enum class EVisibilityLayerName : int32
	{
		Program, StructuralFrame, StructuralSlab, StructuralConnection, FinishedFloors, Envelope, Site, Grid,
		Guides, Dimensions, Problems, StructuralWalls, FinishedWalls, ImageUnderlays, FacadeWalls,
	};
	// The stored strings end in a sign that an identifier cannot hold, hence Plus and Minus: "b-"
	// is row 3, BMinus.
	enum class EExposedFace : int32 { DPlus, DMinus, BPlus, BMinus, WPlus, WMinus };
	enum class ELimitState : int32 { Strength, Serviceability, Fire, Nonforce, Validation };
	// Other is an ordinary value at row 7, not the fallback; text that matches no row becomes
	// Residential.
	enum class ETypology : int32 { Residential, Office, Retail, Hotel, Manufacturing, Warehouse, Institutional, Other };
	// Connector values start at 8 (BeamToColumnConnector) and run to 22, after the member roles 0
	// to 7. Every new value needs its string at the same position in the table.
	enum class EStructuralRole : int32
	{
		Column, PrimaryBeam, SecondaryBeam, StructuralTopping, NonStructuralTopping, Wall, StructuralWall, Bracing,
		BeamToColumnConnector, BeamToColumnMidspanConnector, BeamToBeamConnector, BeamToWallConnector,
		ColumnToColumnConnector, ColumnToBeamConnector, ColumnToFoundationConnector, ColumnToFloorConnector,
		WallToFloorConnector, WallToFoundationConnector, WallToWallConnector, PanelSplineMajorAxisConnector,
		PanelSplineMinorAxisConnector, FloorToPlatformWallConnector, FloorToContinuousWallConnector,
	};
	enum class ENativeUnit : int32
	{
		Cm, Mm, M, Km, In, Ft, Yd, Lb, G, Kg, Lbf, Kip, N, KN, Psi, Psf, Ksi, Ksf, Pa, KPa, MPa, GPa, Sec, Min, Hr,
		Deg, Rad, C, F,
	};
	enum class EProjectStatus : int32
	{
		ConceptDesign, SchematicDesign, DesignDevelopment, ConstructionDocumentation, Inactive,
	};
	enum class EBudgetCategory : int32 { Affordable, MarketRate, Luxury };
	enum class ECameraMode : int32 { Perspective, Plan, Parallel };
	enum class EHorizontalAlignment : int32 { Left, Middle, Right };
	enum class EVerticalAlignment : int32 { Top, Middle, Bottom };
	enum class EAssemblyType : int32 { Frame, Deck, Wall };
	enum class ENotchType : int32 { Unnotched, Face, Goalpost, Shoulder };
	enum class ECodeClassification : int32
	{
		A1, A2, A3, A4, A5, B, E, F1, F2, H1, H2, H3, H4, H5, I1, I2, I3, I4, M, R1, R2, R3, R4, S1, S2, U,
	};
	enum class EAsceReductionType : int32 { Reducible, Heavy, PassengerVehicleGarages, Nonreducible };
	// Column is 1 here but 0 in EStructuralRole, and Wall is 4 here but 5 there, so the two
	// convert by meaning and not by number.
	enum class EFilterElementRole : int32 { Beam, Column, Deck, Connector, Wall };
}

// The tables stand outside namespace BFSchema because they specialise a template declared in the
// global namespace. Each must be declared before its enumeration is first used with CBFSchemaEnum
// or the conversions, since without Values the type does not satisfy the concept.
template <>
struct TBFSchemaEnumStrings<BFSchema::EDimensionality>
{
	static constexpr std::string_view Values[] = {"zero", "one", "two"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EDisplayMaterial>
{
	static constexpr std::string_view Values[] = {"wood", "steel", "concrete"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EMetricUnit>
{
	static constexpr std::string_view Values[] = {"each", "lineal", "area", "volume", "tonnage", "weight"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EUnitDimension>
{
	static constexpr std::string_view Values[] = {
		"mass", "length", "pressure", "force", "angle", "time", "temperature"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ETakedownMessageCode>
{
	// The comparison ignores ASCII case, so "takedownGraphFailed" still finds row 0, while writing
	// always gives the spelling held here.
	static constexpr std::string_view Values[] = {"takeDownGraphFailed", "panelizationFailed", "baysOverlap",
		"baysIntersect", "unsupportedInstance", "columnsUnderPurlin", "beamsInvalidSupports", "internalError"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ETakedownMessageLevel>
{
	static constexpr std::string_view Values[] = {"info", "warning", "error"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ELoadCategory>
{
	// Strings are compared whole, so "live" stops at row 2 and "liveRoof" at row 4, although both
	// are also the beginnings of other rows.
	static constexpr std::string_view Values[] = {"dead", "earthquake", "live", "liveHeavy", "liveRoof",
		"liveNonreducible", "liveRoofNonreducible", "rain", "snow", "wind"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EAreaLoadAppliesTo>
{
	static constexpr std::string_view Values[] = {"floor", "roof"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EPolylineRole>
{
	static constexpr std::string_view Values[] = {"bay", "deckPartition", "deckBoundary", "space", "facade",
		"guide", "lengthMeasure", "angleMeasure", "core", "site", "depthWidthMeasure"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EVisibilityLayerName>
{
	static constexpr std::string_view Values[] = {"program", "structuralFrame", "structuralSlab",
		"structuralConnection", "finishedFloors", "envelope", "site", "grid", "guides", "dimensions", "problems",
		"structuralWalls", "finishedWalls", "imageUnderlays", "facadeWalls"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EExposedFace>
{
	static constexpr std::string_view Values[] = {"d+", "d-", "b+", "b-", "w+", "w-"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ELimitState>
{
	static constexpr std::string_view Values[] = {"strength", "serviceability", "fire", "nonforce", "validation"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ETypology>
{
	// These strings begin with a capital, unlike those of most tables here. "office" is read as
	// row 1 all the same, but is written back as "Office".
	static constexpr std::string_view Values[] = {"Residential", "Office", "Retail", "Hotel", "Manufacturing",
		"Warehouse", "Institutional", "Other"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EStructuralRole>
{
	// The array length is deduced from this list and becomes EnumCount, 23 here. A dropped comma
	// would join two adjacent literals into one string, shorten the table and shift every later
	// role without a compile error.
	static constexpr std::string_view Values[] = {"column", "primaryBeam", "secondaryBeam", "structuralTopping",
		"nonStructuralTopping", "wall", "structuralWall", "bracing", "beamToColumnConnector",
		"beamToColumnMidspanConnector", "beamToBeamConnector", "beamToWallConnector", "columnToColumnConnector",
		"columnToBeamConnector", "columnToFoundationConnector", "columnToFloorConnector", "wallToFloorConnector",
		"wallToFoundationConnector", "wallToWallConnector", "panelSplineMajorAxisConnector",
		"panelSplineMinorAxisConnector", "floorToPlatformWallConnector", "floorToContinuousWallConnector"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ENativeUnit>
{
	// Because case is ignored on reading, no two rows may differ in case alone: the first would
	// take the text of both. So "mpa" reads as row 20 and is written back as "MPa", and "MM" reads
	// as row 1, millimetres.
	static constexpr std::string_view Values[] = {"cm", "mm", "m", "km", "in", "ft", "yd", "lb", "g", "kg", "lbf",
		"kip", "N", "kN", "psi", "psf", "ksi", "ksf", "Pa", "kPa", "MPa", "GPa", "sec", "min", "hr", "deg", "rad",
		"C", "F"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EProjectStatus>
{
	// The spaces are part of the stored text. "schematicDesign" matches no row and gives
	// ConceptDesign, whereas "schematic design" gives SchematicDesign.
	static constexpr std::string_view Values[] = {"Concept Design", "Schematic Design", "Design Development",
		"Construction Documentation", "Inactive"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EBudgetCategory>
{
	// "marketRate" without the space matches nothing and reads as Affordable.
	static constexpr std::string_view Values[] = {"Affordable", "Market Rate", "Luxury"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ECameraMode>
{
	static constexpr std::string_view Values[] = {"perspective", "plan", "parallel"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EHorizontalAlignment>
{
	static constexpr std::string_view Values[] = {"left", "middle", "right"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EVerticalAlignment>
{
	static constexpr std::string_view Values[] = {"top", "middle", "bottom"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EAssemblyType>
{
	static constexpr std::string_view Values[] = {"frame", "deck", "wall"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ENotchType>
{
	static constexpr std::string_view Values[] = {"unnotched", "face", "goalpost", "shoulder"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::ECodeClassification>
{
	// The hyphen exists only in the stored form: "r-2" finds row 20, R2, while "R2" matches
	// nothing and falls back to A1.
	static constexpr std::string_view Values[] = {"A-1", "A-2", "A-3", "A-4", "A-5", "B", "E", "F-1", "F-2", "H-1",
		"H-2", "H-3", "H-4", "H-5", "I-1", "I-2", "I-3", "I-4", "M", "R-1", "R-2", "R-3", "R-4", "S-1", "S-2", "U"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EAsceReductionType>
{
	static constexpr std::string_view Values[] = {"reducible", "heavy", "passengerVehicleGarages", "nonreducible"};
};

template <>
struct TBFSchemaEnumStrings<BFSchema::EFilterElementRole>
{
	static constexpr std::string_view Values[] = {"beam", "column", "deck", "connector", "wall"};
};

// The named conversions that other code calls; every one follows the rules of BFSchemaEnum.h.
namespace BFSchema
{
	// These functions come after the tables because each names a concrete enumeration, whose table
	// must already be declared. The returned view points at a string literal, so it stays valid
	// for the whole run of the program.
	inline std::string_view EStructuralRoleToString(EStructuralRole Value) { return EnumToString(Value); }
	// No match flag is passed on, so a caller cannot tell a stored "column" from unknown or empty
	// text: both give Column. Code that needs the difference must call EnumFromString with
	// bOutMatched.
	inline EStructuralRole EStructuralRoleFromString(std::string_view Text) { return EnumFromString<EStructuralRole>(Text); }
	inline std::string_view ENativeUnitToString(ENativeUnit Value) { return EnumToString(Value); }
	// Unknown text gives Cm: "lbs" is not "lb", so it reads as a length unit and not as a mass.
	inline ENativeUnit ENativeUnitFromString(std::string_view Text) { return EnumFromString<ENativeUnit>(Text); }
	// An unknown category gives Dead.
	inline ELoadCategory ELoadCategoryFromString(std::string_view Text) { return EnumFromString<ELoadCategory>(Text); }
	inline EPolylineRole EPolylineRoleFromString(std::string_view Text) { return EnumFromString<EPolylineRole>(Text); }
	// An unknown layer name gives Program, which a caller cannot tell from a stored "program".
	inline EVisibilityLayerName EVisibilityLayerNameFromString(std::string_view Text)
	{
		return EnumFromString<EVisibilityLayerName>(Text);
	}
	inline std::string_view ECodeClassificationToString(ECodeClassification Value) { return EnumToString(Value); }
	// Expects the hyphenated form that ECodeClassificationToString returns, so a value inside the
	// table survives a round trip.
	inline ECodeClassification ECodeClassificationFromString(std::string_view Text)
	{
		return EnumFromString<ECodeClassification>(Text);
	}
}
