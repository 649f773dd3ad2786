#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class SupportWindow;
}

namespace mensor {

struct Installation;
class LinkOpener;

// The support window: an appeal for donations with a link to the donation page.
class SupportWindow : public QDialog
{
    Q_OBJECT

public:
    // The picture is drawn in `language` ("de"; empty: English).
    SupportWindow(const Installation& installation, LinkOpener& links, const QString& language = {},
                  QWidget* parent = nullptr);
    ~SupportWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::SupportWindow> m_ui;
    QString m_language; // the pictures are drawn in
};

} // namespace mensor
