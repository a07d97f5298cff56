<?php
// For comparison only: a feedback post, counted against its machine's daily limit and stored
// before "OK".
require __DIR__ . '/store.php';
$fields = ['appname' => 200, 'version' => 200, 'feedback' => 20100, 'email' => 100];
foreach ($fields as $name => $most) {
    $value = $_POST[$name] ?? '';
    // PCRE's /u refuses what is not UTF-8 (mbstring is not installed everywhere).
    if (preg_match('//u', $value) !== 1 || preg_match_all('/./su', $value) > $most) {
        answer(400, "ERROR: $name\r\n");
        return;
    }
}
$hops = explode(',', $_SERVER['HTTP_X_FORWARDED_FOR'] ?? $_SERVER['REMOTE_ADDR']);
$machine = trim(end($hops));
$now = time();
$db = store();
$db->exec('BEGIN IMMEDIATE');
$count = $db->prepare('SELECT count(*) FROM feedback WHERE machine = ? AND received_at > ?');
$count->execute([$machine, $now - 86400]);
if ($count->fetchColumn() >= 20) {
    $db->exec('ROLLBACK');
    answer(429, "Please try again tomorrow.\r\n");
    return;
}
$db->prepare('INSERT INTO feedback (received_at, machine, app_name, version, message, email)
              VALUES (?, ?, ?, ?, ?, ?)')
   ->execute([$now, $machine, $_POST['appname'], $_POST['version'], $_POST['feedback'],
              $_POST['email'] ?? '']);
$db->exec('COMMIT');
answer(200, 'OK');
