/*
 * Checks small data records for their defaults, equality, JSON text, ids, hashes and replacement
 * by id. No fixture is needed, as each test builds its own records and shares nothing with the
 * next. The settings test goes both ways, from record to JSON text and back into a fresh record,
 * and looks at the text in between, so a key renamed on both sides is still noticed. The last test
 * expects the process to die.
 */
#include "Source/Brackenfold/Data/Structures/BFBaseRenderType.h"
#include "Source/Brackenfold/Data/Structures/BFErrorList.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaObjectCollection.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Data/Structures/BFVisibilitySettings.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(ProjectRecords, LayersStartVisibleAndEditable)
{
	// A lone layer starts hidden; those of a set start visible.
	const FBFVisibilityLayer Layer;
	EXPECT_FALSE(Layer.bVisible);
	EXPECT_TRUE(Layer.bEditable);
	EXPECT_FALSE(Layer.GetDrawOnTop());
	EXPECT_FLOAT_EQ(Layer.Opacity, 1.0f);

	const FBFVisibilitySettings Settings;
	EXPECT_TRUE(Settings.OverlaySettings.bOverlaysVisible);
	EXPECT_TRUE(Settings.OverlaySettings.bGuidesVisible);
	EXPECT_TRUE(Settings.OverlaySettings.bDimensionsVisible);
	EXPECT_EQ(Settings.GravityVisualizationMode, EBFGravityVisualizationMode::None);
	ASSERT_EQ(Settings.VisibleLayers.GetLayers().size(), 16u);
	for (const FBFVisibilityLayer& Each : Settings.VisibleLayers.GetLayers())
	{
		EXPECT_TRUE(Each.bVisible && Each.bEditable && !Each.GetDrawOnTop());
	}
	EXPECT_FLOAT_EQ(Settings.GridSettings.GridLineSpacing, 304.8f);
	EXPECT_EQ(Settings.GridSettings.GridExtent, 50);
	EXPECT_EQ(Settings.GridSettings.GridMajorInterval, 10);

	// The constructor argument reaches visibility alone: the layer sampled at index 7 is hidden
	// but still editable.
	const FBFVisibleLayers Hidden(false);
	EXPECT_FALSE(Hidden.GetLayers()[7].bVisible);
	EXPECT_TRUE(Hidden.GetLayers()[7].bEditable);
}

TEST(ProjectRecords, LayerSetsCompareOpacityWithinATolerance)
{
	struct FCase
	{
		float OpacityDifference;
		bool bEqual;
	};
	// Rounding matters at the edge. Near 0.5 a float moves in steps of 2^-24, so 0.5 + 0.0001 is
	// stored about 0.00010002 above 0.5 and counts as different, while 0.00005 stays within the
	// tolerance.
	const FCase Cases[] = {{0.0f, true}, {0.00005f, true}, {0.0001f, false}, {0.25f, false}};
	for (const FCase& Case : Cases)
	{
		FBFVisibleLayers A;
		FBFVisibleLayers B;
		B.GetLayers()[3].Opacity = 0.5f + Case.OpacityDifference;
		A.GetLayers()[3].Opacity = 0.5f;
		EXPECT_EQ(A == B, Case.bEqual) << Case.OpacityDifference;
	}
	FBFVisibleLayers Shorter;
	// Fifteen layers against the default sixteen: a missing layer is enough to make two sets
	// unequal.
	Shorter.GetLayers().pop_back();
	EXPECT_FALSE(Shorter == FBFVisibleLayers());
	FBFVisibleLayers OnTop;
	OnTop.GetLayers()[0].SetDrawOnTop(true);
	EXPECT_FALSE(OnTop == FBFVisibleLayers());
}

TEST(ProjectRecords, SettingsWriteAndReadTheirKeys)
{
	FBFVisibilitySettings Settings;
	Settings.GridSettings.GridExtent = 20;
	Settings.OverlaySettings.bGuidesVisible = false;
	Settings.VisibleLayers.GetLayers()[2].bVisible = false;
	Settings.VisibleLayers.GetLayers()[2].SetDrawOnTop(true);
	const std::string Text = BFJsonUtils::ObjectToString(Settings.GetJSONObject());
	// 304.8 has no exact float. Widened to double it becomes 304.79998779..., so the text is
	// matched up to its leading digits.
	EXPECT_NE(Text.find("\"GridSettings\":{\"GridLineSpacing\":304.799987792968"), std::string::npos) << Text;
	EXPECT_NE(Text.find("\"OverlaySettings\":{\"bOverlaysVisible\":true,\"bGuidesVisible\":false,\"bDimensionsVisible\":true}"),
		std::string::npos);
	// Index 2 is the layer written as structuralSkeleton, so both changes made above must land in
	// this one entry.
	EXPECT_NE(Text.find("\"layerName\":\"structuralSkeleton\",\"visible\":false,\"drawOnTop\":true,\"opacity\":1,\"editable\":true}"), std::string::npos);

	FBFVisibilitySettings Read;
	Read.InitFromJSONObject(BFJsonUtils::StringToObject(Text), nullptr);
	EXPECT_EQ(Read.GridSettings.GridExtent, 20);
	EXPECT_FALSE(Read.OverlaySettings.bGuidesVisible);
	EXPECT_TRUE(Read.VisibleLayers == Settings.VisibleLayers);
}

TEST(ProjectRecords, ErrorListsHaveTheirOwnIds)
{
	const FBFErrorList First;
	const FBFErrorList Second;
	EXPECT_TRUE(First.Id.IsValid());
	EXPECT_NE(First.Id, Second.Id);
}

TEST(ProjectRecords, RenderTypesHashTheirFlags)
{
	// Restates the mixing step, so the tests pin the order of the flags: three steps from 0, with
	// bDrawOnTop in the second. The first step over zeros gives 0x9e3779b9, and after the third
	// the value is 0xFB581EEE. That literal also catches a change made to both the formula here
	// and the code.
	const auto Fast = [](uint32 A, uint32 B) { return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2)); };
	FBFBaseRenderType Type;
	EXPECT_EQ(GetTypeHash(Type), Fast(Fast(Fast(0, 0), 0), 0));
	EXPECT_EQ(GetTypeHash(Type), 0xFB581EEEu);
	Type.bDrawOnTop = 1;
	EXPECT_EQ(GetTypeHash(Type), Fast(Fast(Fast(0, 0), 1), 0));
	FBFRenderProceduralKey Key;
	Key.ProceduralType = 7;
	EXPECT_EQ(GetTypeHash(Key), Fast(0xFB581EEEu, 7));
}

class FTestSchemaObject : public FBFSchemaObject
{
public:
	explicit FTestSchemaObject(int32 InTag)
		: Tag(InTag)
	{
	}
	void VisitFields(FBFSchemaArchive&) override {}
	std::string GetTypeName() const override { return "TestSchema"; }
	int32 GetTypeId() const override { return 0; }

	int32 Tag;
};

TEST(ProjectRecords, SchemaCollectionReplacesById)
{
	TBFSchemaObjectCollection<FTestSchemaObject> Collection;
	EXPECT_TRUE(Collection.IsEmpty());
	auto First = std::make_shared<FTestSchemaObject>(1);
	auto Other = std::make_shared<FTestSchemaObject>(2);
	auto Replacement = std::make_shared<FTestSchemaObject>(3);
	// Sharing the id turns the third Add into a replacement. It takes over the first position, so
	// the tags read 3, 2 and not 2, 3.
	Replacement->Id = First->Id;
	Collection.Add(First);
	Collection.Add(Other);
	Collection.Add(Replacement);
	std::vector<int32> Tags;
	Collection.ForEach([&Tags](std::shared_ptr<FTestSchemaObject> Object) { Tags.push_back(Object->Tag); });
	EXPECT_EQ(Tags, (std::vector<int32>{3, 2}));
	// The local pointer is the last one left, which shows that the collection let go of the object
	// it replaced.
	EXPECT_EQ(First.use_count(), 1);
}

TEST(ProjectRecordsDeathTest, BaseJsonFormIsAProgrammingError)
{
	const FBFSerializableStructLegacy Record;
	// The statement runs in a child process whose error output must match the pattern. The doubled
	// backslashes make the parentheses literal.
	EXPECT_DEATH((void)Record.GetJSONObject(), "Pure virtual not implemented \\(IBFSerializableLegacy::GetJSONObject\\)");
}
}
