#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TBeta;
}

namespace mensor {

struct Installation;
class LinkOpener;

// The support window: an appeal for donations with a link to the donation page.
class TBeta : public QDialog
{
    Q_OBJECT

public:
    TBeta(const Installation& installation, LinkOpener& links, QWidget* parent = nullptr);
    ~TBeta() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TBeta> m_ui;
};

} // namespace mensor
