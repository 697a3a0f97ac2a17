#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationUpdate.h"

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"

FBFRepresentationUpdate::FBFRepresentationUpdate(
	std::shared_ptr<FBFRepresentationManager> InManager, std::weak_ptr<FBFRepresentationHandle> InRepresentation)
	: Manager(std::move(InManager))
	, Representation(std::move(InRepresentation))
{
}

FBFRepresentationUpdate::~FBFRepresentationUpdate()
{
	StyleIndices.clear();
	Content = FBFRepresentationContent();
	Representation.reset();
	Manager.reset();
}

int32 FBFRepresentationUpdate::GetOrAddStyleIndex(const FBFRepresentationStyle& Style)
{
	if (const auto Found = StyleIndices.find(Style); Found != StyleIndices.end())
	{
		return Found->second;
	}
	const int32 Index = static_cast<int32>(Content.Styles.size());
	Content.Styles.push_back(Style);
	StyleIndices.emplace(Style, Index);
	return Index;
}

void FBFRepresentationUpdate::AddLines(const FTransform& Transform, std::span<const FBFRepresentationLine> Lines)
{
	const int32 Style = GetOrAddStyleIndex(FBFRepresentationStyle());
	Content.LineGroups.push_back({Transform, Style, std::vector<FBFRepresentationLine>(Lines.begin(), Lines.end())});
}

void FBFRepresentationUpdate::AddPoints(const FTransform& Transform, std::span<const FBFRepresentationPoint> Points)
{
	const int32 Style = GetOrAddStyleIndex(FBFRepresentationStyle());
	Content.PointGroups.push_back({Transform, Style, std::vector<FBFRepresentationPoint>(Points.begin(), Points.end())});
}

void FBFRepresentationUpdate::Commit()
{
	bCommitted = true;
	const std::shared_ptr<FBFRepresentationHandle> Handle = Representation.lock();
	if (Handle == nullptr || Manager == nullptr)
	{
		return;
	}
	Manager->ReplaceContent(Handle->Key, std::move(Content));
	Content = FBFRepresentationContent();
	StyleIndices.clear();
}
