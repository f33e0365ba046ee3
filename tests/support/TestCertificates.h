#pragma once
// A throwaway certificate authority and server certificates signed by it, made by tools/testca/make-ca
// in a fresh temporary folder and removed with this object, so no key outlives the test that used it.

#include <filesystem>
#include <string>
#include <string_view>

namespace zeph::testsupport {

class TestCertificates {
  public:
    // Makes the folder, the CA and a certificate named "server" for 127.0.0.1 and localhost.
    TestCertificates();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    // False when the folder or a certificate could not be made; Error() says why.
    [[nodiscard]] bool Ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }

    // Another server certificate from the same CA, for the subjectAltName list `san`
    // ("DNS:other.invalid"). Returns its name for CertFile/KeyFile, or empty (with Error()) on failure.
    std::string AddServer(std::string_view san);

    // The file to put into "net.caFile".
    [[nodiscard]] std::filesystem::path CaFile() const { return folder_ / "ca.pem"; }
    [[nodiscard]] std::filesystem::path CertFile(std::string_view name = "server") const;
    [[nodiscard]] std::filesystem::path KeyFile(std::string_view name = "server") const;

  private:
    bool Run(std::string_view san, std::string_view name);

    std::filesystem::path folder_;
    std::string error_;
    int added_ = 0;
};

}  // namespace zeph::testsupport
