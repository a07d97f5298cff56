<?php
// For comparison only: the update check, one row a request.
require __DIR__ . '/store.php';
$db = store();
$release = $db->query('SELECT version, url, important, published_on FROM release')->fetch(PDO::FETCH_NUM);
$db->prepare('INSERT INTO update_check (checked_at, version, machine) VALUES (?, ?, ?)')
   ->execute([time(), substr($_POST['version'] ?? '', 0, 200), substr($_POST['guid'] ?? '', 0, 200)]);
answer(200, "<version>$release[0]</version>\r\n<url>$release[1]</url>\r\n<date>$release[3]</date>\r\n" .
            "<result>1</result>\r\n<size></size>\r\n<important>$release[2]</important>\r\n");
