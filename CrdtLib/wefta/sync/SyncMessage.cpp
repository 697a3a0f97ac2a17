/*
 * Builds, encodes and decodes protocol messages, and formats the errors of their handler. A
 * message starts with a var-int tag; sync messages add a second one for the step. Bodies other
 * than the auth code are length-prefixed, so a reader can take one out whole before parsing it.
 * Decoding reports failure through the cursor, and the overload taking bytes turns that into a
 * result.
 */
#include "CrdtLib/wefta/sync/SyncMessage.h"

#include "CrdtLib/wefta/encoding/ByteBuffer.h"

namespace wefta
{
	namespace
	{
		// These numbers are the wire format and are shared by `encode` and `decode`; changing one
		// breaks exchange with peers that use the old value.
		constexpr uint8_t tag_sync = 0;
		constexpr uint8_t tag_awareness = 1;
		constexpr uint8_t tag_auth = 2;
		constexpr uint8_t tag_awareness_query = 3;
		constexpr uint8_t sub_step1 = 0;
		constexpr uint8_t sub_step2 = 1;
		constexpr uint8_t sub_update = 2;
	}

	SyncMessage SyncMessage::sync_step1(StateVector sv)
	{
		SyncMessage m;
		m.kind = SyncMessageKind::SyncStep1;
		m.state_vector = std::move(sv);
		return m;
	}

	SyncMessage SyncMessage::sync_step2(std::vector<uint8_t> update)
	{
		SyncMessage m;
		m.kind = SyncMessageKind::SyncStep2;
		m.payload = std::move(update);
		return m;
	}

	SyncMessage SyncMessage::update(std::vector<uint8_t> update)
	{
		SyncMessage m;
		m.kind = SyncMessageKind::Update;
		m.payload = std::move(update);
		return m;
	}

	SyncMessage SyncMessage::awareness_update(AwarenessUpdate update)
	{
		SyncMessage m;
		m.kind = SyncMessageKind::Awareness;
		m.awareness = std::move(update);
		return m;
	}

	SyncMessage SyncMessage::auth(std::optional<std::string> reason)
	{
		SyncMessage m;
		m.kind = SyncMessageKind::Auth;
		m.auth_reason = std::move(reason);
		return m;
	}

	// A default message already has this kind. Failed decodes return the same value, so callers of
	// the cursor overload must check `failed()` before using the message.
	SyncMessage SyncMessage::awareness_query()
	{
		return SyncMessage();
	}

	// A tag below 4 would be read back as one of the built-in kinds, because `decode` tests those
	// first.
	SyncMessage SyncMessage::custom(uint8_t tag, std::vector<uint8_t> bytes)
	{
		SyncMessage m;
		m.kind = SyncMessageKind::Custom;
		m.custom_tag = tag;
		m.payload = std::move(bytes);
		return m;
	}

	// An Update with a three-byte payload becomes 0, 2, 3 and then the three bytes: tag, step,
	// length, content.
	std::vector<uint8_t> SyncMessage::encode() const
	{
		ByteBuffer out(1024);
		switch (kind)
		{
		case SyncMessageKind::SyncStep1:
			out.write_var_uint(tag_sync);
			out.write_var_uint(sub_step1);
			// The state vector is encoded apart first because its byte length has to be written
			// before it.
			out.write_buf(state_vector.encode());
			break;
		case SyncMessageKind::SyncStep2:
			out.write_var_uint(tag_sync);
			out.write_var_uint(sub_step2);
			out.write_buf(payload);
			break;
		case SyncMessageKind::Update:
			out.write_var_uint(tag_sync);
			out.write_var_uint(sub_update);
			out.write_buf(payload);
			break;
		case SyncMessageKind::Awareness:
			out.write_var_uint(tag_awareness);
			out.write_buf(awareness.encode());
			break;
		case SyncMessageKind::Auth:
			out.write_var_uint(tag_auth);
			if (auth_reason)
			{
				// Code 0 announces that a reason follows; code 1 stands alone. An empty reason is
				// still written as code 0, with length 0, and so stays distinct from an absent
				// one.
				out.write_var_uint(0);
				out.write_string(*auth_reason);
			}
			else
			{
				out.write_var_uint(1);
			}
			break;
		case SyncMessageKind::AwarenessQuery:
			out.write_var_uint(tag_awareness_query);
			break;
		case SyncMessageKind::Custom:
			// Written as a var-int, as the reader reads it, so that tags of 128 and more read back.
			out.write_var_uint(custom_tag);
			out.write_buf(payload);
			break;
		}
		return out.take();
	}

	SyncMessage SyncMessage::decode(Cursor& in)
	{
		const uint8_t tag = in.read_small_var();
		if (in.failed())
		{
			return SyncMessage();
		}
		switch (tag)
		{
		case tag_sync:
		{
			const uint8_t sub = in.read_small_var();
			if (in.failed())
			{
				return SyncMessage();
			}
			switch (sub)
			{
			case sub_step1:
			{
				std::span<const uint8_t> raw = in.read_buf();
				if (in.failed())
				{
					return SyncMessage();
				}
				// A cursor of its own confines the state vector to its buffer, so damaged content
				// cannot run on into the next message. `in` already stands behind the buffer,
				// whatever the inner cursor consumes.
				Cursor inner(raw);
				StateVector sv = StateVector::decode(inner);
				if (inner.failed())
				{
					// The caller sees only `in`, so the inner cursor's error has to be handed over
					// or the failure would go unnoticed.
					in.set_error(inner.error());
					return SyncMessage();
				}
				return sync_step1(std::move(sv));
			}
			case sub_step2:
			case sub_update:
			{
				std::span<const uint8_t> raw = in.read_buf();
				if (in.failed())
				{
					return SyncMessage();
				}
				// The message owns a copy, since `raw` borrows the input. The update itself is not
				// parsed here, so malformed update bytes do not fail this decode.
				std::vector<uint8_t> bytes(raw.begin(), raw.end());
				return sub == sub_step2 ? sync_step2(std::move(bytes)) : update(std::move(bytes));
			}
			default:
				in.set_error(ReadError::unexpected_value());
				return SyncMessage();
			}
		}
		case tag_awareness:
		{
			std::span<const uint8_t> raw = in.read_buf();
			if (in.failed())
			{
				return SyncMessage();
			}
			Cursor inner(raw);
			AwarenessUpdate update = AwarenessUpdate::decode(inner);
			if (inner.failed())
			{
				// As with the state vector, the nested error must reach the outer cursor.
				in.set_error(inner.error());
				return SyncMessage();
			}
			return awareness_update(std::move(update));
		}
		case tag_auth:
		{
			const uint8_t code = in.read_small_var();
			if (in.failed())
			{
				return SyncMessage();
			}
			if (code == 0)
			{
				std::string_view reason = in.read_string();
				if (in.failed())
				{
					return SyncMessage();
				}
				return auth(std::string(reason));
			}
			return auth(std::nullopt);
		}
		case tag_awareness_query:
			return awareness_query();
		default:
		{
			// Every tag from 4 to 255 lands here and must be followed by a length-prefixed
			// payload; the tag is kept so that the handler can tell custom messages apart.
			std::span<const uint8_t> raw = in.read_buf();
			if (in.failed())
			{
				return SyncMessage();
			}
			return custom(tag, std::vector<uint8_t>(raw.begin(), raw.end()));
		}
		}
	}

	// Reads the first message only and does not report bytes after it. To read several messages
	// from one buffer, call the cursor overload repeatedly.
	ReadResult<SyncMessage> SyncMessage::decode(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		SyncMessage message = decode(in);
		if (in.failed())
		{
			return fail(in.error());
		}
		return message;
	}

	const char* SyncError::name(SyncErrorKind kind)
	{
		switch (kind)
		{
		case SyncErrorKind::DecodingError: return "DecodingError";
		case SyncErrorKind::AwarenessEncoding: return "AwarenessEncoding";
		case SyncErrorKind::PermissionDenied: return "PermissionDenied";
		case SyncErrorKind::Unsupported: return "Unsupported";
		case SyncErrorKind::IO: return "IO";
		case SyncErrorKind::Other: return "Other";
		}
		// Reached only for a value outside the enumerators, so the function never returns null.
		return "Other";
	}

	// The kind decides which field is printed: Unsupported with tag 9 gives "Unsupported(9)", and
	// the other fields are ignored.
	std::string SyncError::to_string() const
	{
		switch (kind)
		{
		case SyncErrorKind::DecodingError:
			return std::string(name(kind)) + "(" + read_error.to_string() + ")";
		case SyncErrorKind::AwarenessEncoding:
			return std::string(name(kind)) + "(" + awareness_error.to_string() + ")";
		case SyncErrorKind::PermissionDenied:
			return std::string(name(kind)) + " { reason: \"" + reason + "\" }";
		case SyncErrorKind::Unsupported:
			return std::string(name(kind)) + "(" + std::to_string(tag) + ")";
		case SyncErrorKind::IO:
		case SyncErrorKind::Other:
			return std::string(name(kind)) + "(" + reason + ")";
		}
		return name(kind);
	}
}
