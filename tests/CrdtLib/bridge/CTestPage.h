/* A page peer for the C test: the HTML application's side, driven from C. Not part of the
 * library's interface; the test uses it only to have somebody announce a document. */
#ifndef KOR_CRDT_C_TEST_PAGE_H
#define KOR_CRDT_C_TEST_PAGE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CTestPage CTestPage;

/* Joins the registration path; returns once the page has seen the library's registration (or
 * null after a few seconds without it). */
CTestPage* test_page_start(const char* server_url, const char* schema_version);
void test_page_serve(CTestPage* page, const char* document_id);
void test_page_set_text(CTestPage* page, const char* document_id, const char* key, const char* text);
void test_page_set_number(CTestPage* page, const char* document_id, const char* key, double number);
/* The caller-facing copy's value under the key, as JSON text in `out` (empty when absent). */
void test_page_get_json(CTestPage* page, const char* document_id, const char* key, char* out, unsigned out_size);
void test_page_announce(CTestPage* page, const char* document_id);
void test_page_stop(CTestPage* page);

#ifdef __cplusplus
}
#endif

#endif
