#pragma once

#include "CrdtLib/bridge/ConnectionDocument.h"
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Doc.h"

namespace kor_crdt
{
// A connection's document in the engine: default options (random client id and guid), its root
// map "root" created at once.
class EngineDocument final : public ConnectionDocument
{
public:
	EngineDocument();
	explicit EngineDocument(wefta::DocOptions Options);

	static DocumentFactory factory();

	const wefta::Doc& doc() const override { return Document; }
	wefta::StateVector state_vector() const override;
	std::vector<std::uint8_t> encode_state_as_update(const wefta::StateVector& Remote) const override;
	wefta::Status<wefta::ReadError> apply_remote_update(std::span<const std::uint8_t> Update) override;
	Subscription observe_update(UpdateObserver Observer) override;
	void register_client(std::string_view SchemaVersion) override;
	Subscription observe_current_document(CurrentDocumentObserver Observer) override;
	std::optional<double> last_save_timestamp() const override;
	void encode_whole(const std::function<void(std::span<const std::uint8_t>)>& Consumer) const override;

private:
	wefta::Doc Document;
	wefta::Branch* Root = nullptr;
};
}
