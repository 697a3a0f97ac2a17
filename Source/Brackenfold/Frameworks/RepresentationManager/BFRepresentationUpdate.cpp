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
	const int32 Element = AddElement(std::vector<FBFRepresentationLine>(Lines.begin(), Lines.end()));
	AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::Lines, Element, FBFRepresentationStyle());
}

void FBFRepresentationUpdate::AddPoints(const FTransform& Transform, std::span<const FBFRepresentationPoint> Points)
{
	const int32 Element = AddElement(std::vector<FBFRepresentationPoint>(Points.begin(), Points.end()));
	AddEntry(Transform, std::nullopt, EBFRepresentationElementKind::Points, Element, FBFRepresentationStyle());
}

int32 FBFRepresentationUpdate::AddElement(FBFRepresentationElement Element)
{
	std::vector<FBFRepresentationElement>& OfKind = Content.Elements.FindOrAdd(GetElementKind(Element));
	OfKind.push_back(std::move(Element));
	return static_cast<int32>(OfKind.size()) - 1;
}

int32 FBFRepresentationUpdate::AddEntry(const FTransform& Transform, const std::optional<FBFProductInstanceKey>& Key,
	EBFRepresentationElementKind Kind, int32 ElementIndex, const FBFRepresentationStyle& Style)
{
	Content.Transforms.push_back(Transform);
	const int32 StyleIndex = GetOrAddStyleIndex(Style);
	Content.Keys.push_back(Key);
	FBFRepresentationEntry Entry;
	Entry.TransformIndex = static_cast<int32>(Content.Transforms.size()) - 1;
	Entry.KeyIndex = static_cast<int32>(Content.Keys.size()) - 1;
	Entry.StyleIndex = StyleIndex;
	Entry.ElementIndex = ElementIndex;
	Entry.Kind = Kind;
	Content.Entries.push_back(Entry);
	return static_cast<int32>(Content.Entries.size()) - 1;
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
