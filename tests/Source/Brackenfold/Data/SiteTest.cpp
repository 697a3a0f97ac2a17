/*
 * Checks how a site swaps its underlay image, measures its perimeter and offers snap points. The
 * image tests attach an image first and subscribe a recorder afterwards, so the list they compare
 * holds just the callbacks of the step under test. The perimeter tests replace the site's polyline
 * and read the answer straight back from the site.
 */
#include "ProjectOwnerFixture.h"

#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <string>
#include <vector>

namespace
{
class SiteData : public ProjectOwnerFixture
{
protected:
	static constexpr double S = 6361.4912109375;

	void SetPerimeter(const std::vector<FVector2D>& Points)
	{
		Site->PerimeterData = UBFPolyLineData::CreatePolyLine(Site, UBFSitePolylineRole::StaticClass(), true, Points);
	}

	UBFReferenceUnderlayImageData* MakeImage()
	{
		UBFReferenceUnderlayImageData* Image = NewObject<UBFReferenceUnderlayImageData>(Site);
		Image->RegisterAsNewObject();
		return Image;
	}

	// The lambdas keep a reference to Heard, so the vector has to outlive the broadcasts that
	// follow. The strings land in call order, which lets one comparison check both which delegates
	// fired and when.
	void Record(std::vector<std::string>& Heard)
	{
		Site->OnSiteImageRemoved.AddLambda([&Heard]() { Heard.push_back("removed"); });
		Site->OnChanged.AddLambda([&Heard](UBFBaseDataObject*) { Heard.push_back("changed"); });
		Site->OnSiteImageSet.AddLambda(
			[&Heard](UBFReferenceUnderlayImageData* Image) { Heard.push_back(Image != nullptr ? "set image" : "set null"); });
	}
};

TEST_F(SiteData, ClearingTheImageRemovesItThenSetsNull)
{
	UBFReferenceUnderlayImageData* Image = MakeImage();
	Site->SetSiteImage(Image);
	std::vector<std::string> Heard;
	Record(Heard);

	Site->SetSiteImage(nullptr);

	// Letting the old image go reports a removal and a change of its own; setting null then
	// reports the new value and a second change.
	EXPECT_EQ(Heard, (std::vector<std::string>{"removed", "changed", "set null", "changed"}));
	EXPECT_EQ(Site->SiteImage, nullptr);
	EXPECT_TRUE(Image->IsBeingDeleted());
}

TEST_F(SiteData, SettingTheAttachedImageAgainChangesNothing)
{
	UBFReferenceUnderlayImageData* Image = MakeImage();
	Site->SetSiteImage(Image);
	std::vector<std::string> Heard;
	Record(Heard);

	Site->SetSiteImage(Image);

	// Going through the detach step here would mark the image for deletion, as clearing does, and
	// leave the site with a dying object.
	EXPECT_TRUE(Heard.empty());
	EXPECT_EQ(Site->SiteImage, Image);
	EXPECT_FALSE(Image->IsBeingDeleted());
}

TEST_F(SiteData, DeletingTheImageFromElsewhereDetachesIt)
{
	UBFReferenceUnderlayImageData* Image = MakeImage();
	Site->SetSiteImage(Image);
	std::vector<std::string> Heard;
	Record(Heard);

	Image->MarkForDeletion();

	EXPECT_EQ(Heard, (std::vector<std::string>{"removed", "changed"}));
	EXPECT_EQ(Site->SiteImage, nullptr);
}

TEST_F(SiteData, TheAreaIsEnclosedByThePerimeterInEitherWinding)
{
	SetPerimeter({{0, 0}, {0, S}, {S, S}, {S, 0}});
	EXPECT_FLOAT_EQ(Site->GetArea(), static_cast<float>(S * S));
	SetPerimeter({{0, 0}, {S, 0}, {S, S}, {0, S}});
	EXPECT_FLOAT_EQ(Site->GetArea(), static_cast<float>(S * S));
	// Two points enclose nothing, and a site with no perimeter at all gives the same zero.
	SetPerimeter({{0, 0}, {S, 0}});
	EXPECT_EQ(Site->GetArea(), 0.0f);
	Site->PerimeterData = nullptr;
	EXPECT_EQ(Site->GetArea(), 0.0f);
}

TEST_F(SiteData, PerimeterPointsCarryTheSite)
{
	SetPerimeter({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
	FBFSnapQuery Query;
	// The cursor is about 1.41 from the corner (0, 0), within the tolerance of 10; the other
	// corners are 99 or more away.
	Query.CursorPoint = FBFPlanePoint(FVector2D(1, 1), FPlane(0.0, 0.0, 1.0, 0.0));
	Query.Tolerance = 10.0f;
	std::vector<FBFSnappablePoint> Points;
	ASSERT_TRUE(Site->GetSnappablePoints(Points, Query));
	for (const FBFSnappablePoint& Point : Points)
	{
		ASSERT_FALSE(Point.Key.ParentHierarchy.empty());
		EXPECT_EQ(Point.Key.ParentHierarchy.back(), Site);
	}
}
}
