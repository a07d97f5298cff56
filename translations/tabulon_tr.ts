<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Gizli resim</translation>
    </message>
    <message>
        <source>Photograph of a grey cat</source>
        <translation>Gri bir kedinin fotoğrafı</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>BRELLAX logo</source>
        <translation>BRELLAX logosu</translation>
    </message>
    <message>
        <source>Program icon frame</source>
        <translation>Program simgesinin çerçevesi</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Teşekkürler...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Nasıl kaldırılır...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lisans...</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Web sitesi %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Feedback</source>
        <translation>Görüşün</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Beğendim!</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Gülen yüz</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Beğenmedim!</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Üzgün yüz</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Görüşünü duymak bizi çok sevindirir.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Neyi beğendin, neyi beğenmedin?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>E-postamı ekle:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Statistics</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Statistics picture</source>
        <translation>Sonuçlar resmi</translation>
    </message>
    <message>
        <source>Total Questions:</source>
        <translation>Toplam soru:</translation>
    </message>
    <message>
        <source>Total Questions</source>
        <translation>Toplam soru</translation>
    </message>
    <message>
        <source>Correct Answers:</source>
        <translation>Doğru cevaplar:</translation>
    </message>
    <message>
        <source>Correct Answers</source>
        <translation>Doğru cevaplar</translation>
    </message>
    <message>
        <source>Wrong Answers:</source>
        <translation>Yanlış cevaplar:</translation>
    </message>
    <message>
        <source>Wrong Answers</source>
        <translation>Yanlış cevaplar</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Başarı:</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Options</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Play sounds:</source>
        <translation>Sesleri çal:</translation>
    </message>
    <message>
        <source>Play sounds: Yes</source>
        <translation>Sesleri çal: Evet</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Play sounds: No</source>
        <translation>Sesleri çal: Hayır</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Rüzgâr:</translation>
    </message>
    <message>
        <source>Play Wind sound</source>
        <translation>Rüzgâr sesini çal</translation>
    </message>
    <message>
        <source>Wind sound file</source>
        <translation>Rüzgâr sesi dosyası</translation>
    </message>
    <message>
        <source>Open Wind sound</source>
        <translation>Rüzgâr sesini aç</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Doğru:</translation>
    </message>
    <message>
        <source>Play Correct sound</source>
        <translation>&quot;Doğru&quot; sesini çal</translation>
    </message>
    <message>
        <source>Correct sound file</source>
        <translation>&quot;Doğru&quot; sesi dosyası</translation>
    </message>
    <message>
        <source>Open Correct sound</source>
        <translation>&quot;Doğru&quot; sesini aç</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Yanlış:</translation>
    </message>
    <message>
        <source>Play Wrong sound</source>
        <translation>&quot;Yanlış&quot; sesini çal</translation>
    </message>
    <message>
        <source>Wrong sound file</source>
        <translation>&quot;Yanlış&quot; sesi dosyası</translation>
    </message>
    <message>
        <source>Open Wrong sound</source>
        <translation>&quot;Yanlış&quot; sesini aç</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Sonraki:</translation>
    </message>
    <message>
        <source>Play Next sound</source>
        <translation>&quot;Sonraki&quot; sesini çal</translation>
    </message>
    <message>
        <source>Next sound file</source>
        <translation>&quot;Sonraki&quot; sesi dosyası</translation>
    </message>
    <message>
        <source>Open Next sound</source>
        <translation>&quot;Sonraki&quot; sesini aç</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Renkler:</translation>
    </message>
    <message>
        <source>7 + 5</source>
        <translation>7 + 5</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Renk önizlemesi</translation>
    </message>
    <message>
        <source>Question shadow colour</source>
        <translation>Soru gölgesinin rengi</translation>
    </message>
    <message>
        <source>Correct shadow colour</source>
        <translation>&quot;Doğru&quot; gölgesinin rengi</translation>
    </message>
    <message>
        <source>Wrong shadow colour</source>
        <translation>&quot;Yanlış&quot; gölgesinin rengi</translation>
    </message>
    <message>
        <source>Question colour</source>
        <translation>Soru rengi</translation>
    </message>
    <message>
        <source>Correct colour</source>
        <translation>&quot;Doğru&quot; rengi</translation>
    </message>
    <message>
        <source>Wrong colour</source>
        <translation>&quot;Yanlış&quot; rengi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>tabulon</name>
    <message>
        <source>M&amp;ore</source>
        <translation>&amp;Diğer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; &amp;Menu</source>
        <translation>&lt;&lt;&lt; &amp;Menü</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;&gt;</source>
        <translation>&amp;İleri &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Toplama (+)</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>&amp;Subtraction (-)</source>
        <translation>Çı&amp;karma (-)</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>Ça&amp;rpma (x)</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Bölme (÷)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Kolay</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Orta</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Zor</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Zor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Dosya bulunamadı!</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>E-posta adresi geçersiz!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>The style &quot;Cyan Night&quot; can&apos;t be applied; the default look is used.</source>
        <translation>&quot;Cyan Night&quot; görünümü uygulanamıyor; varsayılan görünüm kullanılıyor.</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Görüşün bize ulaştı.<byte value="xd"/><byte value="xd"/>Teşekkürler!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Bir şeyler ters gitti. Görüşün gönderilemedi.<byte value="xd"/><byte value="xd"/>Lütfen daha sonra yeniden dene.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 dosyasını çal</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>ÖNEMLİ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>%1 %2 sürümünü indirmek için tıkla</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>%1 hakkında görüşün</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%Ln dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%Ln dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%Ln saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%Ln saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>%1 %2 kaldı</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Yanlış: %1</translation>
    </message>
    <message>
        <source>%1: %2, best score %3</source>
        <translation>%1: %2, en iyi puan %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1   Best: %2</source>
        <translation>%1   Rekor: %2</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Süre doldu</translation>
    </message>
    <message>
        <source>A sprint lasts 60, 120 or 300 seconds.</source>
        <translation>Bir sprint 60, 120 veya 300 saniye sürer.</translation>
    </message>
    <message>
        <source>A question&apos;s time is 5, 10 or 20 seconds.</source>
        <translation>Bir işlem için süre 5, 10 veya 20 saniyedir.</translation>
    </message>
    <message>
        <source>Give the plan a name.</source>
        <translation>Plana bir ad ver.</translation>
    </message>
    <message>
        <source>A plan&apos;s name is one line of at most 60 characters.</source>
        <translation>Bir planın adı en fazla 60 karakterlik tek bir satırdır.</translation>
    </message>
    <message>
        <source>Choose at least one operation.</source>
        <translation>En az bir işlem seç.</translation>
    </message>
    <message>
        <source>Choose at least one table for multiplication or division.</source>
        <translation>Çarpma veya bölme için en az bir tablo seç.</translation>
    </message>
    <message>
        <source>The tables go from 0 to 12.</source>
        <translation>Tablolar 0’dan 12’ye kadardır.</translation>
    </message>
    <message>
        <source>Each range goes from a smaller to a larger number, within 0 to 999.</source>
        <translation>Her aralık küçük bir sayıdan büyük bir sayıya gider, 0 ile 999 arasında.</translation>
    </message>
    <message>
        <source>A set has 10, 20, 30 or 50 questions.</source>
        <translation>Bir tur 10, 20, 30 veya 50 sorudur.</translation>
    </message>
    <message>
        <source>Division needs a table other than 0.</source>
        <translation>Bölme için 0’dan başka bir tablo gerekir.</translation>
    </message>
    <message>
        <source>Every subtraction of these ranges goes below zero: allow it, or change the ranges.</source>
        <translation>Bu aralıklardaki her çıkarma sıfırın altına iner: buna izin ver ya da aralıkları değiştir.</translation>
    </message>
    <message>
        <source>%1 gives fewer than four different answers here: add tables, widen the ranges or type the answers.</source>
        <translation>%1: burada dörtten az farklı cevap var. Tablo ekle, aralıkları genişlet ya da cevapları yaz.</translation>
    </message>
    <message>
        <source>A learner needs a name</source>
        <translation>Bir öğrencinin adı olmalı</translation>
    </message>
    <message>
        <source>The name is not valid text</source>
        <translation>Ad geçerli bir metin değil</translation>
    </message>
    <message>
        <source>The name may not hold line breaks or control characters</source>
        <translation>Ad satır sonu veya denetim karakteri içeremez</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters</source>
        <translation>Ad %1 karakterden uzun</translation>
    </message>
    <message>
        <source>Unnamed learner</source>
        <translation>Adsız öğrenci</translation>
    </message>
    <message>
        <source>There is already a learner named &quot;%1&quot;</source>
        <translation>“%1” adında bir öğrenci zaten var</translation>
    </message>
    <message>
        <source>First learner</source>
        <translation>İlk öğrenci</translation>
    </message>
    <message>
        <source>%1 (removed)</source>
        <translation>%1 (kaldırıldı)</translation>
    </message>
    <message>
        <source>%1 (practising now)</source>
        <translation>%1 (şu an çalışıyor)</translation>
    </message>
    <message>
        <source>That learner is no longer there</source>
        <translation>Bu öğrenci artık yok</translation>
    </message>
    <message>
        <source>%1 is practising now. Switch to another learner first</source>
        <translation>%1 şu an çalışıyor. Önce başka bir öğrenciye geç</translation>
    </message>
    <message>
        <source>Remove %1 from the list?<byte value="xd"/><byte value="xd"/>Their progress is kept, and &quot;Restore&quot; brings them back.</source>
        <translation>%1 listeden kaldırılsın mı?<byte value="xd"/><byte value="xd"/>İlerlemesi saklanır, “Geri getir” onu geri getirir.</translation>
    </message>
    <message>
        <source>Remove Learner</source>
        <translation>Öğrenciyi kaldır</translation>
    </message>
    <message>
        <source>%1 was removed. Restore them first</source>
        <translation>%1 kaldırıldı. Önce geri getir</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The practice history is kept in &quot;%2&quot;; nothing is lost.</source>
        <translation>%1.<byte value="xd"/>Alıştırma geçmişi “%2” içinde kalıyor; hiçbir şey kaybolmadı.</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be saved: %2</source>
        <translation>Alıştırma geçmişi “%1” kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>programın daha yeni bir sürümü tarafından yazılmış</translation>
    </message>
    <message>
        <source>The practice history &quot;%1&quot; could not be read: %2</source>
        <translation>Alıştırma geçmişi “%1” okunamadı: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;. %2</source>
        <translation>“%1” klasörü oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>No learner &quot;%1&quot;</source>
        <translation>“%1” diye bir öğrenci yok</translation>
    </message>
    <message>
        <source>The learner&apos;s name file &quot;%1&quot; can&apos;t be read</source>
        <translation>Öğrencinin ad dosyası “%1” okunamıyor</translation>
    </message>
    <message>
        <source>Cannot create the learner&apos;s folder &quot;%1&quot;. %2</source>
        <translation>Öğrencinin klasörü “%1” oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot find a free folder for a new learner</source>
        <translation>Yeni öğrenci için boş bir klasör bulunamıyor</translation>
    </message>
    <message>
        <source>The only learner can&apos;t be removed</source>
        <translation>Listedeki tek öğrenci kaldırılamaz</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;. %2</source>
        <translation>“%1” silinemiyor. %2</translation>
    </message>
    <message>
        <source>Cannot find the program&apos;s folder: %1</source>
        <translation>Programın klasörü bulunamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s configuration folder: HOME is not set</source>
        <translation>Kullanıcının ayar klasörü bulunamıyor: HOME tanımlı değil</translation>
    </message>
    <message>
        <source>Cannot find the user&apos;s data folder: HOME is not set</source>
        <translation>Kullanıcının veri klasörü bulunamıyor: HOME tanımlı değil</translation>
    </message>
    <message>
        <source>The practice history could not be read</source>
        <translation>Alıştırma geçmişi okunamadı</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>“%1”, “%2” konumuna taşınamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>“%1” dosyası oluşturulamıyor. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>“%1” dosyası okunamıyor. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 1 MiB</source>
        <translation>“%1” dosyası 1 MiB’den büyük</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a regular file</source>
        <translation>“%1” normal bir dosya değil</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not valid UTF-8 text (byte %2)</source>
        <translation>“%1” dosyası geçerli bir UTF-8 metni değil (bayt %2)</translation>
    </message>
    <message>
        <source>A setting&apos;s value cannot hold a line break</source>
        <translation>Bir ayarın değeri satır sonu içeremez</translation>
    </message>
    <message>
        <source>%1. Cannot rename it to &quot;%2&quot;. %3</source>
        <translation>%1. Adı “%2” olarak değiştirilemiyor. %3</translation>
    </message>
</context>
<context>
    <name>tabulon::LanguageDialog</name>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>&amp;Language of Tabulon:</source>
        <translation>Tabulon&apos;un &amp;dili:</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanDialog</name>
    <message>
        <source>No clock</source>
        <translation>Süresiz</translation>
    </message>
    <message>
        <source>Sprint of 1 minute</source>
        <translation>1 dakikalık sprint</translation>
    </message>
    <message>
        <source>Sprint of 2 minutes</source>
        <translation>2 dakikalık sprint</translation>
    </message>
    <message>
        <source>Sprint of 5 minutes</source>
        <translation>5 dakikalık sprint</translation>
    </message>
    <message>
        <source>5 seconds a question</source>
        <translation>İşlem başına 5 saniye</translation>
    </message>
    <message>
        <source>10 seconds a question</source>
        <translation>İşlem başına 10 saniye</translation>
    </message>
    <message>
        <source>20 seconds a question</source>
        <translation>İşlem başına 20 saniye</translation>
    </message>
    <message>
        <source>&amp;Addition (+)</source>
        <translation>&amp;Toplama (+)</translation>
    </message>
    <message>
        <source>S&amp;ubtraction (-)</source>
        <translation>Çı&amp;karma (-)</translation>
    </message>
    <message>
        <source>&amp;Multiplication (x)</source>
        <translation>Ça&amp;rpma (x)</translation>
    </message>
    <message>
        <source>&amp;Division (÷)</source>
        <translation>&amp;Bölme (÷)</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Yeni plan</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Planı değiştir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Tables for multiplication and division</source>
        <translation>Çarpma ve bölme için tablolar</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <translation>%1 tablosu</translation>
    </message>
    <message>
        <source>Numbers for addition and subtraction</source>
        <translation>Toplama ve çıkarma için sayılar</translation>
    </message>
    <message>
        <source>First number from</source>
        <translation>İlk sayı en az</translation>
    </message>
    <message>
        <source>First number to</source>
        <translation>İlk sayı en çok</translation>
    </message>
    <message>
        <source>Second number from</source>
        <translation>İkinci sayı en az</translation>
    </message>
    <message>
        <source>Second number to</source>
        <translation>İkinci sayı en çok</translation>
    </message>
    <message>
        <source>&amp;First number from</source>
        <translation>İ&amp;lk sayı</translation>
    </message>
    <message>
        <source>S&amp;econd number from</source>
        <translation>İki&amp;nci sayı</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Subtraction may go &amp;below zero</source>
        <translation>Çıkarma sı&amp;fırın altına inebilir</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln soru</numerusform>
        </translation>
    </message>
    <message>
        <source>Four choices</source>
        <translation>Dört seçenek</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Klavyeyle yazılır</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Uzunluk:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Ans&amp;wers:</source>
        <translation>&amp;Cevaplar:</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Süre:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>S&amp;how the right answer after a miss</source>
        <translation>Yanlıştan sonra doğru cevabı &amp;göster</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Ka&amp;ydet</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanListDialog</name>
    <message>
        <source>Practice Plans</source>
        <translation>Alıştırma planları</translation>
    </message>
    <message>
        <source>Saved plans</source>
        <translation>Kayıtlı planlar</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Yeni...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Değiştir...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;il</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Planı sil</translation>
    </message>
    <message>
        <source>Delete the plan &quot;%1&quot; and its best score? Its answers stay in the practice history.</source>
        <translation>“%1” planı ve en iyi puanı silinsin mi? Cevapları alıştırma geçmişinde kalır.</translation>
    </message>
</context>
<context>
    <name>tabulon::PlanPart</name>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Practice pl&amp;ans...</source>
        <translation>Alıştırma &amp;planları...</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressChart</name>
    <message>
        <source>Progress by day</source>
        <translation>Günlere göre ilerleme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Right at the first click (%)</source>
        <translation>İlk tıklamada doğru (%)</translation>
    </message>
    <message>
        <source>Median time (s)</source>
        <translation>Ortanca süre (sn)</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% doğru</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message numerus="yes">
        <source>%n days from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%1 ile %2 arasında %Ln gün. Son gün: %3 doğru, ortanca süre %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day from %1 to %2. Latest day: %3 right, median time %4.</source>
        <translation>
            <numerusform>%1 ile %2 arasında %Ln gün. Son gün: %3 doğru, ortanca süre %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressPdf</name>
    <message>
        <source>Cannot write &quot;%1&quot;. %2</source>
        <translation>“%1” yazılamıyor. %2</translation>
    </message>
</context>
<context>
    <name>tabulon::ProgressTexts</name>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>No questions answered yet at %1, %2.</source>
        <translation>%1, %2 için henüz cevap yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%Ln soru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%Ln soru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%Ln gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%Ln gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <translation>
            <numerusform>%Ln tıklama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%Ln tıklama</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, all time: %3 on %4, %5 right at the first click (%6 in all).</source>
        <translation>%1, %2, tüm zamanlar: %4 içinde %3, ilk tıklamada %5 doğru (toplam %6).</translation>
    </message>
    <message>
        <source>All operations and levels together: no clicks yet.</source>
        <translation>Tüm işlemler ve seviyeler birlikte: henüz tıklama yok.</translation>
    </message>
    <message>
        <source>All operations and levels together: %1, %2.</source>
        <translation>Tüm işlemler ve seviyeler birlikte: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n right click</source>
        <translation>
            <numerusform>%Ln doğru tıklama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right clicks</source>
        <translation>
            <numerusform>%Ln doğru tıklama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong click</source>
        <translation>
            <numerusform>%Ln yanlış tıklama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong clicks</source>
        <translation>
            <numerusform>%Ln yanlış tıklama</numerusform>
        </translation>
    </message>
    <message>
        <source>right, but %1</source>
        <translation>doğru ama %1</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 içinde %1</translation>
    </message>
    <message>
        <source>known</source>
        <translation>biliniyor</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>zorlanılan</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>öğreniliyor</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>henüz sorulmadı</translation>
    </message>
    <message>
        <source>chance now %1 %, not due within a year</source>
        <translation>şu anki şans %%1, bir yıl içinde sırası gelmiyor</translation>
    </message>
    <message>
        <source>chance now %1 %, due now</source>
        <translation>şu anki şans %%1, sırası şimdi</translation>
    </message>
    <message>
        <source>chance now %1 %, next due %2</source>
        <translation>şu anki şans %%1, sırası %2</translation>
    </message>
    <message>
        <source>Each cell: the chance now of a right answer within 3 s, in per cent.</source>
        <translation>Her kutu: şu an 3 sn içinde doğru cevap verme şansı, yüzde olarak.</translation>
    </message>
    <message>
        <source>Nothing is due now.</source>
        <translation>Şu an sırası gelen işlem yok.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ve %Ln tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Due now: %1.</source>
        <translation>Sırası gelenler: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Henüz cevap yok.</translation>
    </message>
    <message>
        <source>%1, %2 right at the first click, median time %3.</source>
        <translation>%1, ilk tıklamada %2 doğru, ortanca süre %3.</translation>
    </message>
    <message>
        <source>Best sprint score: %1.</source>
        <translation>En iyi sprint: %1.</translation>
    </message>
</context>
<context>
    <name>tabulon::ReportText</name>
    <message>
        <source>Period covered: no practice yet</source>
        <translation>Dönem: henüz alıştırma yok</translation>
    </message>
    <message>
        <source>Period covered: %1 to %2</source>
        <translation>Dönem: %1 – %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A deleted plan: %1</source>
        <translation>Silinmiş bir plan: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>İlerleme raporu: %1</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Hazırlanma tarihi: %1</translation>
    </message>
    <message>
        <source>Practice plans</source>
        <translation>Alıştırma planları</translation>
    </message>
    <message>
        <source>Weakest facts: none now</source>
        <translation>En zor işlemler: şu an yok</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <translation>En zor işlemler</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets: none now</source>
        <translation>Planlar dışındaki en zor işlemler: şu an yok</translation>
    </message>
    <message>
        <source>Weakest facts in the standard sets</source>
        <translation>Planlar dışındaki en zor işlemler</translation>
    </message>
    <message>
        <source>%1: %2 (%3 missed)</source>
        <translation>%1: %2 (%3 yanlış)</translation>
    </message>
    <message>
        <source>K</source>
        <comment>known</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weak</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>L</source>
        <comment>learning</comment>
        <translation>Ö</translation>
    </message>
    <message>
        <source>Multiplication and division facts, Easy: %1 known, %2 weak, %3 learning</source>
        <translation>Çarpma ve bölme işlemleri, Kolay: %1 biliniyor, %2 zorlanılan, %3 öğreniliyor</translation>
    </message>
</context>
<context>
    <name>tabulon::SprintSummaryDialog</name>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Right at the first try:</source>
        <translation>İlk denemede doğru:</translation>
    </message>
    <message>
        <source>Missed:</source>
        <translation>Yanlış:</translation>
    </message>
    <message>
        <source>Median time per question:</source>
        <translation>İşlem başına ortanca süre:</translation>
    </message>
    <message>
        <source>Best score so far:</source>
        <translation>Şimdiye kadarki en iyi puan:</translation>
    </message>
    <message>
        <source>A new best score!</source>
        <translation>Yeni rekor!</translation>
    </message>
</context>
<context>
    <name>tabulon::TAppForm</name>
    <message>
        <source>Question shadow</source>
        <translation>Soru gölgesi</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Result shadow</source>
        <translation>Sonuç gölgesi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>%1 tuşu</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>%1. cevap</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Update Notifications</source>
        <translation>Güncelleme bildirimleri</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Görüş gönder...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;İlerleme...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>The new language shows when Tabulon starts again.</source>
        <translation>Yeni dil, Tabulon yeniden açıldığında görünür.</translation>
    </message>
    <message>
        <source>&amp;Learners...</source>
        <translation>&amp;Öğrenciler...</translation>
    </message>
    <message>
        <source>Lan&amp;guage...</source>
        <translation>&amp;Dil...</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>İlerleme - %1</translation>
    </message>
</context>
<context>
    <name>tabulon::TForm4</name>
    <message>
        <source>Hard to read: contrast %1:1 (3:1 needed)</source>
        <translation>Okunması zor: kontrast %1:1 (3:1 gerekli)</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnerChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Kim alıştırma yapıyor?</translation>
    </message>
    <message>
        <source>&amp;Choose your name:</source>
        <translation>&amp;Adını seç:</translation>
    </message>
    <message>
        <source>Learners</source>
        <translation>Öğrenciler</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başla</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
</context>
<context>
    <name>tabulon::TLearnersForm</name>
    <message>
        <source>Learners</source>
        <translation>Öğrenciler</translation>
    </message>
    <message>
        <source>&amp;Learners on this computer:</source>
        <translation>&amp;Öğrenciler (bu bilgisayarda):</translation>
    </message>
    <message>
        <source>Learners on this computer</source>
        <translation>Bu bilgisayardaki öğrenciler</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ekle...</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Yeniden adlandır...</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Kaldır...</translation>
    </message>
    <message>
        <source>Res&amp;tore</source>
        <translation>&amp;Geri getir</translation>
    </message>
    <message>
        <source>&amp;Switch To</source>
        <translation>&amp;Bu öğrenciye geç</translation>
    </message>
    <message>
        <source>&amp;Overview...</source>
        <translation>Ge&amp;nel bakış...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Add Learner</source>
        <translation>Öğrenci ekle</translation>
    </message>
    <message>
        <source>&amp;Name of the new learner:</source>
        <translation>Yeni öğrencinin &amp;adı:</translation>
    </message>
    <message>
        <source>Rename Learner</source>
        <translation>Öğrenciyi yeniden adlandır</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>Yeni &amp;ad:</translation>
    </message>
</context>
<context>
    <name>tabulon::TNewVer</name>
    <message>
        <source>Update notice</source>
        <translation>Güncelleme bildirimi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>GÜNCELLEME VAR</translation>
    </message>
</context>
<context>
    <name>tabulon::TOverviewForm</name>
    <message>
        <source>Learners&apos; Overview</source>
        <translation>Öğrencilere genel bakış</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Sets this week</source>
        <translation>Bu haftaki turlar</translation>
    </message>
    <message>
        <source>Right first try</source>
        <translation>İlk denemede doğru</translation>
    </message>
    <message>
        <source>Facts known</source>
        <translation>Bilinen işlemler</translation>
    </message>
    <message>
        <source>Facts weak</source>
        <translation>Zorlanılan işlemler</translation>
    </message>
    <message>
        <source>Best sprints</source>
        <translation>En iyi sprintler</translation>
    </message>
    <message>
        <source>Last practice</source>
        <translation>Son alıştırma</translation>
    </message>
    <message>
        <source>Learners side by side</source>
        <translation>Öğrenciler yan yana</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;İlerleme...</translation>
    </message>
    <message>
        <source>Print &amp;Report...</source>
        <translation>&amp;Raporu yazdır...</translation>
    </message>
    <message>
        <source>&amp;Export Answers...</source>
        <translation>Cevapları &amp;dışa aktar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Progress - %1</source>
        <translation>İlerleme - %1</translation>
    </message>
    <message>
        <source>Save Progress Report</source>
        <translation>İlerleme raporunu kaydet</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>The progress report of %1 was saved to &quot;%2&quot;.</source>
        <translation>%1 için ilerleme raporu “%2” dosyasına kaydedildi.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Cevapları dışa aktar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>The answers of %1 were saved to &quot;%2&quot;.</source>
        <translation>%1 adlı öğrencinin cevapları “%2” dosyasına kaydedildi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>hiç</translation>
    </message>
</context>
<context>
    <name>tabulon::TProgressForm</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;İşlem:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Seviye:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Tüm zamanlar</translation>
    </message>
    <message>
        <source>Weak now</source>
        <translation>Çalışılacaklar</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gösterildi</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Ortanca süre</translation>
    </message>
    <message>
        <source>Lately</source>
        <translation>Son zamanlarda</translation>
    </message>
    <message>
        <source>Missed most, last %1 days of practice</source>
        <translation>En çok yanlış yapılanlar, son %1 çalışma günü</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Missed most</source>
        <translation>En çok yanlış yapılanlar</translation>
    </message>
    <message>
        <source>Mistakes of the last set</source>
        <translation>Son turdaki yanlışlar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Senin cevabın</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Doğru cevap</translation>
    </message>
    <message>
        <source>Easy facts</source>
        <translation>Kolay işlemler</translation>
    </message>
    <message>
        <source>Facts of</source>
        <translation>İşlem türü</translation>
    </message>
    <message>
        <source>Easy facts by their two numbers</source>
        <translation>İki sayısına göre kolay işlemler</translation>
    </message>
    <message>
        <source>Ask &amp;weak facts more often</source>
        <translation>&amp;Zorlandığım işlemleri daha sık sor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The practice history could not be read; see above.</source>
        <translation>Çalışma geçmişi okunamadı; yukarıya bak.</translation>
    </message>
    <message>
        <source>No answers yet. Play a set, and your progress shows here.</source>
        <translation>Henüz cevap yok. Bir tur oyna, ilerlemen burada görünsün.</translation>
    </message>
    <message>
        <source> Choose another operation or level above.</source>
        <translation> Yukarıdan başka bir işlem ya da seviye seç.</translation>
    </message>
    <message>
        <source>No weak facts yet.</source>
        <translation>Henüz zorlandığın işlem yok.</translation>
    </message>
    <message>
        <source>No weak facts now: the last three showings of each fact were right within 3 s.</source>
        <translation>Şu an zorlandığın işlem yok: her işlemin son üç gösteriminde 3 sn içinde doğru cevap verdin.</translation>
    </message>
    <message>
        <source>No question missed in the last %1 days of practice.</source>
        <translation>Son %1 çalışma gününde hiç yanlış yok.</translation>
    </message>
    <message>
        <source>No mistakes in the last set.</source>
        <translation>Son turda hiç yanlış yok.</translation>
    </message>
    <message>
        <source>: %1, shown %2, missed %3</source>
        <translation>: %1, %2 kez gösterildi, %3 kez yanlış</translation>
    </message>
    <message>
        <source>: not a question at Easy</source>
        <translation>: Kolay seviyede böyle bir soru yok</translation>
    </message>
    <message>
        <source>Reading your practice history…</source>
        <translation>Çalışma geçmişin okunuyor…</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Sorular:</translation>
    </message>
    <message>
        <source>As the le&amp;vels say</source>
        <translation>Seviyelere &amp;göre</translation>
    </message>
    <message>
        <source>Ada&amp;ptive practice</source>
        <translation>&amp;Uyarlanmış alıştırma</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plan summary</source>
        <translation>Plan özeti</translation>
    </message>
    <message>
        <source>Pl&amp;an:</source>
        <translation>&amp;Plan:</translation>
    </message>
</context>
</TS>
