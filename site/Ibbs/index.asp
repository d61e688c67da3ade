<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>Vanelink论坛</title>
<style>body { font-family: sans-serif; max-width: 40em; margin: 2em auto; line-height: 1.6; } td { padding: 0.2em 1em; }</style>
</head>
<body>
<h1>Vanelink论坛</h1>
<table>
<tr><th>主题</th><th>回复</th></tr>
<tr><td>如何导入旧的网址库？</td><td>3</td></tr>
<tr><td>分享一款简洁的皮肤</td><td>7</td></tr>
<tr><td>小窗口模式使用心得</td><td>2</td></tr>
</table>
<p><a href="/">返回 Vanelink主页</a></p>
</body>
</html>
